/*
 * Builds the saved-tickets text and writes it to disk. The block is a header, a dashed separator
 * and one line per ticket, each wrapped in quotes and ended with CR LF. The file name comes from
 * the month, day, hour and minute, and the folder is the program's own unless the program counts
 * as installed, in which case the documents folder is used. The writer and the program folder are
 * held in module-wide variables that the setters override; each falls back to its default while
 * unset.
 */
#include "bulk/core/TicketFileFormat.h"

#include "bulk/core/PrizeEvaluation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace bulk {

namespace {

const QString kQuote = QStringLiteral("\"");
const QString kLineEnd = QStringLiteral("\"\r\n");

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

void appendQuoted(QString& block, const QString& line)
{
    block += kQuote;
    block += line;
    block += kLineEnd;
}

TicketFileWriter* g_writer = nullptr;
QString g_folder;

} // namespace

// Saves in the same minute get the same name, so with an appending writer they add to one file.
QString ticketFileName(const QDateTime& when)
{
    return QStringLiteral("로또번호") + when.toString(QStringLiteral("MMdd"))
           + when.toString(QStringLiteral("HHmm")) + QStringLiteral(".txt");
}

QString ticketFileHeader() { return QStringLiteral(" 회                번  호"); }

QString ticketFileSeparator() { return QString(32, u'-'); }

// Ticket 7 with "3#12#18#25#33#41#" gives "0007    03  : 12  : 18  : 25  : 33  : 41".
QString ticketFileLine(int ticketNumber, QStringView ticketText)
{
    const TicketNumbers numbers = ticketNumbers(ticketText);
    QString line = QString::number(ticketNumber).rightJustified(4, u'0');
    line += QStringLiteral("    ");
    line += twoDigits(numbers[0]);
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        line += QStringLiteral("  : ");
        line += twoDigits(numbers[i]);
    }
    return line;
}

QString ticketFileBlock(std::span<const QString> tickets)
{
    QString block;
    // Ticket lines are 43 characters with quotes and CR LF, 44 past 9999.
    block.reserve(static_cast<qsizetype>(tickets.size() + 2) * 44);
    appendQuoted(block, ticketFileHeader());
    appendQuoted(block, ticketFileSeparator());
    for (std::size_t k = 0; k < tickets.size(); ++k)
        appendQuoted(block, ticketFileLine(static_cast<int>(k + 1), tickets[k]));
    return block;
}

bool appendAllOrNothing(const QString& path, const QByteArray& bytes)
{
    // Whether the file existed and how long it was decides how a failed write is undone.
    const bool existed = QFile::exists(path);
    QFile file(path);
    // Unbuffered: every byte goes straight to the system, so a failure shows
    // at the write and nothing is left queued to fail again on close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    // Empty bytes count as written, so the call still creates or opens the file.
    bool written = bytes.isEmpty() || file.write(bytes) == bytes.size();
    if (written)
        written = file.flush();
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return true;
    // On failure an old file is cut back to its earlier size and a new one is removed.
    if (existed)
        QFile::resize(path, before);
    else
        QFile::remove(path);
    return false;
}

TicketFileWriter& ticketFileWriter()
{
    // The default writer lives for the whole program; passing nullptr to setTicketFileWriter
    // returns to it.
    static FileAppendWriter files;
    return g_writer ? *g_writer : files;
}

void setTicketFileWriter(TicketFileWriter* writer) { g_writer = writer; }

QString programFolder()
{
    // An empty override means the real folder of the running executable.
    return g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
}

void setProgramFolder(const QString& folder) { g_folder = folder; }

bool isInstalledProgram(const QString& programFolder)
{
    // A folder that does not exist has an empty canonical path and counts as not installed.
    const QString here = QFileInfo(programFolder).canonicalFilePath();
    if (here.isEmpty())
        return false;
    // Whoever runs it, root included: the place decides, not the permissions.
    if (here == QFileInfo(QStringLiteral(LOTTO_INSTALL_BINDIR)).canonicalFilePath())
        return true;
    // Otherwise the marker file in the folder decides.
    return QFileInfo::exists(QDir(here).filePath(QStringLiteral(LOTTO_INSTALLED_MARK)));
}

QString documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a standard documents location, home/Documents is used.
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral("Documents"));
    return QDir::cleanPath(folder);
}

TicketFolder ticketFolder()
{
    const QString program = programFolder();
    // A program that is not installed saves beside itself.
    if (!isInstalledProgram(program))
        return {program, true};
    const QString documents = documentsFolder();
    // besideProgram is true only when the documents folder resolves to the program folder itself;
    // a documents folder that does not exist yet resolves to nothing and gives false.
    return {documents, QFileInfo(documents).canonicalFilePath() == QFileInfo(program).canonicalFilePath()};
}

} // namespace bulk
