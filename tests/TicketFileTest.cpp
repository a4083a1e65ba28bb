// Saving the bought tickets: the file's name, lines and bytes, and saves
// that cannot be made.

#include "bulk/core/TicketFileFormat.h"
#include "tests/Support.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <vector>

namespace {

using rt::MsgBoxResult;

// The leading space is part of the question's text, and every save test compares it exactly as the
// first box shown.
const QString kQuestion = QStringLiteral(" 추출한 번호를 폴더에 쌈빡하게 저장시켜드릴깝슈?");
// These are the thanks for a save into the program folder; an installed program names its
// documents folder instead (see savedThanks).
const QString kSaved =
    QStringLiteral("번호들이 요 프로그램이 있는 바로 그 폴더에 가지런히 저장되었습니다. 캄싸함다!!");
// This box replaces the thanks when more than 10000 tickets are saved.
const QString kTooMany = QStringLiteral("10000개만 기록할수 있습니다.");

// The header and the separator as they must land on disk: 회 C8B8, 번 B9F8, 호 C8A3.
const QByteArray kHeadBytes = QByteArray::fromHex("22" "20c8b8" "20202020202020202020202020202020" "b9f8"
                                                  "2020" "c8a3" "220d0a")
                              + '"' + QByteArray(32, '-') + "\"\r\n";

// A file that cannot be opened reads as an empty array, the same as an empty file, so tests that
// must tell the two apart also check QFile::exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERTs in this void helper end only the helper, not the calling test, which goes on after a
// failed write.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Only month, day, hour and minute go into the name, each as two digits, with seconds and year
// dropped: 15:30:59 on 12 April gives 04121530, and 9:05 on 3 January gives 01030905.
TEST(TicketFileFormat, NameCarriesMonthDayHourAndMinute)
{
    struct Case {
        QDateTime when;
        const char* name;
    } const cases[] = {
        {QDateTime(QDate(2024, 4, 12), QTime(15, 30, 59)), "로또번호04121530.txt"},
        {QDateTime(QDate(2024, 1, 3), QTime(9, 5)), "로또번호01030905.txt"},
        {QDateTime(QDate(2024, 12, 31), QTime(0, 0)), "로또번호12310000.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bulk::ticketFileName(c.when), QString::fromUtf8(c.name));
}

// The ticket number is padded to four digits, then come four spaces, then each ball as two digits
// with "  : " between them: 4 + 4 + 6×2 + 5×4 = 40 characters.
TEST(TicketFileFormat, TicketLinePadsTheNumberAndEachBall)
{
    struct Case {
        int number;
        const char* ticket;
        const char* line;
    } const cases[] = {
        {1, "3#12#18#25#33#41#", "0001    03  : 12  : 18  : 25  : 33  : 41"},
        {7, "1#2#3#4#5#6#", "0007    01  : 02  : 03  : 04  : 05  : 06"},
        {9999, "40#41#42#43#44#45#", "9999    40  : 41  : 42  : 43  : 44  : 45"},
        {10000, "1#2#3#4#5#6#", "10000    01  : 02  : 03  : 04  : 05  : 06"},
    };
    for (const auto& c : cases) {
        const QString line = bulk::ticketFileLine(c.number, QString::fromUtf8(c.ticket));
        EXPECT_EQ(line, QString::fromUtf8(c.line));
        // 10000 needs five digits and is not cut, so its line is one character longer.
        EXPECT_EQ(line.size(), c.number < 10000 ? 40 : 41);
    }
}

// Writes are cut off at a file size limit, the way a disk fills up under a
// file half-way through a write.
class FileSizeLimit {
public:
    // The old limits are saved whole so the destructor can restore them, and SIGXFSZ is ignored so
    // that a write past the limit fails with an error instead of ending the test process. Only the
    // soft limit is lowered.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old handler returns, so no write between the two steps can
    // raise an unignored SIGXFSZ.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// The earlier file holds 15 bytes and the limit is 64, so a 1000-byte append must stop part-way.
// appendAllOrNothing must then report failure, keep the existing bytes, and not leave a new file
// behind.
TEST(TicketFileFormat, AppendThatFailsHalfWayLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString earlier = dir.filePath(QStringLiteral("earlier.txt"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
    const QByteArray before = "\"first block\"\r\n";
    writeAll(earlier, before);
    {
        // The limit holds only inside this block; the appends after it run without it.
        FileSizeLimit limit(64);
        EXPECT_FALSE(bulk::appendAllOrNothing(earlier, QByteArray(1000, 'x')));
        EXPECT_FALSE(bulk::appendAllOrNothing(fresh, QByteArray(1000, 'x')));
    }
    EXPECT_EQ(readAll(earlier), before);
    EXPECT_FALSE(QFile::exists(fresh));

    // /dev/full refuses the very first byte, the other way a write can fail.
    EXPECT_FALSE(bulk::appendAllOrNothing(QStringLiteral("/dev/full"), "\"x\"\r\n"));
    // This checks that a normal append still lands right after the kept bytes once the limit is
    // gone.
    EXPECT_TRUE(bulk::appendAllOrNothing(earlier, "more"));
    EXPECT_EQ(readAll(earlier), before + "more");
}

// Appends into /dev/full whatever the file: a disk with no room left.
class FullDisk : public bulk::TicketFileWriter {
public:
    // The path is ignored, so every save made through this writer fails as if the disk were full.
    bool append(const QString&, const QByteArray& bytes) override
    {
        return bulk::appendAllOrNothing(QStringLiteral("/dev/full"), bytes);
    }
};

// The clock is fixed at 15:30:12 on 12 April, so each save names its file 로또번호04121530.txt in the
// temporary folder. The destructor clears the program folder and any writer a test installed.
class TicketFileTest : public testing_support::FormTest {
protected:
    TicketFileTest()
        : clock(QDateTime(QDate(2024, 4, 12), QTime(15, 30, 12)))
    {
        bulk::setProgramFolder(dir.path());
        path = dir.filePath(QStringLiteral("로또번호04121530.txt"));
    }
    ~TicketFileTest() override
    {
        bulk::setProgramFolder({});
        bulk::setTicketFileWriter(nullptr);
    }

    // Ticket k (from 0) has first ball k%9+1 and second ball k%5+10, and the other four are fixed;
    // k=2 gives "3#12#18#25#33#41#". The list rows hold 1..n as text, and the list is cleared
    // first so repeated calls do not add up.
    void buy(int n)
    {
        form.LstSpin.ListItems.Clear();
        for (int k = 0; k < n; ++k) {
            form.arrTicket[static_cast<std::size_t>(k)] =
                QStringLiteral("%1#%2#18#25#33#41#").arg(k % 9 + 1).arg(k % 5 + 10);
            form.LstSpin.ListItems.Add().setText(rt::Str(k + 1));
        }
    }

    // The answer is queued before the click, because BtnSave_Click asks its question during the
    // click.
    void save(MsgBoxResult answer = MsgBoxResult::Yes)
    {
        boxes.answer(answer);
        form.BtnSave_Click();
    }

    // Splitting on '\n' keeps each line's '\r'. The empty piece after the final newline is
    // dropped, so a file of N lines gives N entries.
    QList<QByteArray> lines() const
    {
        QList<QByteArray> l = readAll(path).split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    QTemporaryDir dir;
    testing_support::FixedClock clock;
    QString path;
};

// With k = 0, 1 and 2, buy() gives first balls 1, 2, 3 and second balls 10, 11, 12. Each line is
// quoted and ends in CRLF, following the header and separator.
TEST_F(TicketFileTest, SaveWritesHeaderSeparatorAndTicketsThenThanks)
{
    buy(3);
    save();

    EXPECT_EQ(readAll(path), kHeadBytes + "\"0001    01  : 10  : 18  : 25  : 33  : 41\"\r\n"
                                          "\"0002    02  : 11  : 18  : 25  : 33  : 41\"\r\n"
                                          "\"0003    03  : 12  : 18  : 25  : 33  : 41\"\r\n");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, kQuestion);
    EXPECT_EQ(boxes.shown[0].style, rt::MsgBoxStyle::YesNo);
    EXPECT_EQ(boxes.shown[1].text, kSaved);
    EXPECT_EQ(boxes.shown[1].style, rt::MsgBoxStyle::OkOnly);
}

// Answering No and saving with no tickets both still ask the question, but neither creates a file,
// not even an empty one.
TEST_F(TicketFileTest, NoOrNoTicketsWriteNothing)
{
    buy(3);
    save(MsgBoxResult::No);
    buy(0);
    save();

    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(boxes.texts(), (QStringList{kQuestion, kQuestion}));
}

// 10000 ticket lines plus header and separator make 10002 lines. Each line keeps its '\r' from
// lines(), and the last one is 41 characters, plus two quotes and '\r', giving 44.
TEST_F(TicketFileTest, TenThousandTicketsAreAllQuotedTheLastWithFiveDigits)
{
    buy(10000);
    save();

    const auto l = lines();
    ASSERT_EQ(l.size(), 10002);
    for (const QByteArray& line : l) {
        ASSERT_TRUE(line.startsWith('"') && line.endsWith("\"\r")) << line.toStdString();
    }
    EXPECT_TRUE(l.last().startsWith("\"10000    "));
    EXPECT_EQ(l.last().size(), 41 + 3);
    EXPECT_EQ(boxes.texts().last(), kSaved);
}

// The test expects the file to exist with no bytes in it, and the too-many box to take the place
// of the thanks.
TEST_F(TicketFileTest, MoreThanTenThousandAreRefusedLeavingAnEmptyFile)
{
    buy(10001);
    save();

    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(readAll(path).isEmpty());
    EXPECT_EQ(boxes.texts(), (QStringList{kQuestion, kTooMany}));
}

// The second save runs 40 s later, at 15:30:52, which is still the same minute and so the same
// file name. Its block is appended and repeats the header and separator: 4 lines for the first
// block and 3 for the second.
TEST_F(TicketFileTest, TwoSavesInOneMinuteShareTheFile)
{
    buy(2);
    save();
    buy(1);
    clock.when = clock.when.addSecs(40);
    save();

    const auto l = lines();
    ASSERT_EQ(l.size(), 4 + 3);
    // lines() stripped the '\n' that the header line ends with, so it is put back before comparing
    // with the start of kHeadBytes.
    EXPECT_EQ(l[0] + '\n', kHeadBytes.left(l[0].size() + 1));
    // buy(1) again makes ticket 1, so the second block's ticket line equals the first block's
    // first ticket line.
    EXPECT_EQ(l[4], l[0]);
    EXPECT_EQ(l[5], l[1]);
    EXPECT_EQ(l[6], l[2]);
}

// The failure message names the folder that could not be written, and no thanks follow it.
TEST_F(TicketFileTest, UnwritableFolderIsReportedNotThanked)
{
    // A folder below a plain file cannot exist, not even for root.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    writeAll(plain, "x");
    const QString folder = plain + QStringLiteral("/sub");
    bulk::setProgramFolder(folder);
    buy(3);

    save();

    EXPECT_EQ(boxes.texts(),
              (QStringList{kQuestion, QStringLiteral("허걱! 번호를 저장하지 못했어유~~ 폴더: ") + folder}));
}

// The first save uses the normal writer. Clearing the boxes leaves only the failing save's
// messages to check, and that save must leave the earlier block's bytes untouched.
TEST_F(TicketFileTest, FullDiskIsReportedAndTheEarlierBlockKept)
{
    buy(2);
    save();
    const QByteArray earlier = readAll(path);
    FullDisk full;
    bulk::setTicketFileWriter(&full);

    buy(3);
    boxes.shown.clear();
    save();

    EXPECT_EQ(boxes.texts(),
              (QStringList{kQuestion, QStringLiteral("허걱! 번호를 저장하지 못했어유~~ 폴더: ") + dir.path()}));
    EXPECT_EQ(readAll(path), earlier);
}

// An install into a prefix, the way cmake --install and the package lay it
// out: the program in bin/, its menu entry under share/applications/.
void layOutInstall(const QString& prefix, bool withMenuEntry)
{
    // Without a menu entry only bin/ is made, and the early return skips the share tree.
    const QString bin = prefix + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    if (!withMenuEntry)
        return;
    // cleanPath folds the relative steps LOTTO_BIN_TO_DATA holds, so the menu entry lands where
    // the program's own lookup from bin/ would find it.
    const QString apps = QDir::cleanPath(bin + QStringLiteral("/" LOTTO_BIN_TO_DATA "/applications"));
    ASSERT_TRUE(QDir().mkpath(apps));
    writeAll(apps + QStringLiteral("/" LOTTO_APP_ID ".desktop"), "[Desktop Entry]\n");
}

// "Installed" depends on the menu entry beside the program's prefix: the bare bin/ case has the
// same folder name but no entry, and is expected not to count as installed.
TEST(TicketFolder, InstalledIsToldByTheLayoutAroundTheProgram)
{
    struct Case {
        const char* name;
        const char* programFolder;  // below the temporary folder
        bool menuEntry;
        bool installed;
    } const cases[] = {
        {"a build folder", "build", false, false},
        {"bin/ of a prefix with the menu entry", "prefix/bin", true, true},
        {"a bare bin/ somewhere", "prefix/bin", false, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString program = dir.filePath(QString::fromUtf8(c.programFolder));
        // Only the installed case lays out a prefix; mkpath below makes the program folder in
        // every case.
        if (c.menuEntry)
            layOutInstall(dir.filePath(QStringLiteral("prefix")), true);
        ASSERT_TRUE(QDir().mkpath(program));
        // The folder is writable in every case: that is no reason to save there.
        EXPECT_EQ(bulk::isInstalledProgram(program), c.installed) << c.name;
    }
}

// The user's home and XDG settings for one test, with the documents folder
// named as a Korean desktop names it and not yet made.
class UserHome {
public:
    // HOME points into a temporary folder whose user-dirs.dirs names the documents folder
    // $HOME/문서. XDG_CONFIG_HOME is unset so the settings are looked up under HOME/.config. The
    // documents folder itself is not created.
    UserHome()
        : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        const QString home = dir_.filePath(QStringLiteral("home"));
        QDir().mkpath(home + QStringLiteral("/.config"));
        writeAll(home + QStringLiteral("/.config/user-dirs.dirs"),
                 QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/") + QStringLiteral("문서").toUtf8() + "\"\n");
        qputenv("HOME", home.toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        documents = home + QStringLiteral("/문서");
    }
    // A null saved value is treated as "was unset", so the variable is removed instead of being
    // set to an empty value.
    ~UserHome()
    {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
    }

    QString documents;

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

// The program folder moves to usr/bin inside an install layout with a menu entry. home is built
// after the base fixture and torn down before it, so HOME is swapped only for the test body.
class InstalledSaveTest : public TicketFileTest {
protected:
    InstalledSaveTest()
    {
        layOutInstall(dir.filePath(QStringLiteral("usr")), true);
        bulk::setProgramFolder(dir.filePath(QStringLiteral("usr/bin")));
    }

    QString savedThanks() const
    {
        return QStringLiteral("번호들이 요 %1 폴더에 가지런히 저장되었습니다. 캄싸함다!!").arg(home.documents);
    }

    UserHome home;
};

// The documents folder does not exist at first and must be created by the save. The same purchase
// saved again at the same fixed time from the build folder must give identical bytes, and nothing
// may be written into usr/bin.
TEST_F(InstalledSaveTest, SavesIntoTheDocumentsFolderMadeIfMissingAndSaysWhere)
{
    ASSERT_EQ(bulk::documentsFolder(), home.documents);
    ASSERT_FALSE(QFileInfo::exists(home.documents));
    buy(3);
    save();
    // The installed file is read before the program folder changes, because the second save writes
    // into path.
    const QByteArray installed = readAll(home.documents + QStringLiteral("/로또번호04121530.txt"));

    // The same purchase saved by a program run where it was built.
    bulk::setProgramFolder(dir.path());
    save();

    // Only files are listed, so the bin folder is empty of files but may still hold folders.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("usr/bin"))).entryList(QDir::Files), QStringList{});
    EXPECT_FALSE(installed.isEmpty());
    EXPECT_EQ(installed, readAll(path));
    EXPECT_EQ(boxes.texts(), (QStringList{kQuestion, savedThanks(), kQuestion, kSaved}));
}

// When more than 10000 tickets are refused, the empty file still appears, but in the documents
// folder. Later, a plain file at the documents path blocks mkdir, and the failure message must
// name that path.
TEST_F(InstalledSaveTest, RefusalAndFailureKeepTheirMessages)
{
    buy(10001);
    save();
    EXPECT_TRUE(QFileInfo::exists(home.documents + QStringLiteral("/로또번호04121530.txt")));

    // A documents folder that cannot be made: a plain file stands in its way.
    QDir(home.documents).removeRecursively();
    writeAll(home.documents, "x");
    buy(3);
    save();

    EXPECT_EQ(boxes.texts(), (QStringList{kQuestion, kTooMany, kQuestion,
                                          QStringLiteral("허걱! 번호를 저장하지 못했어유~~ 폴더: ") + home.documents}));
}

} // namespace
