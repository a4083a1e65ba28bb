#pragma once

// The saved ticket file: its name, its lines, and the one place that puts
// bytes into it. The lines come out as text; the window encodes them for
// the Korean code page and hands the bytes to the writer.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <span>

namespace bulk {

inline constexpr int kMaxSavedTickets = 10000;

// "로또번호" + MMdd + HHmm + ".txt": one file per minute of saving.
QString ticketFileName(const QDateTime& when);

QString ticketFileHeader();     // " 회                번  호"
QString ticketFileSeparator();  // 32 hyphens

// "0001    03  : 12  : 18  : 25  : 33  : 41"; the number widens past 9999.
QString ticketFileLine(int ticketNumber, QStringView ticketText);

// One save: header, separator and a line per ticket (ticket k at k - 1),
// every line in double quotes and ended by CR LF.
QString ticketFileBlock(std::span<const QString> tickets);

// Appends a block to a file, creating it when missing. True only when every
// byte reached the file and it closed cleanly; otherwise the file is left as
// it was before (cut back to its former length, or gone when it was new).
bool appendAllOrNothing(const QString& path, const QByteArray& bytes);

class TicketFileWriter {
public:
    virtual ~TicketFileWriter() = default;
    virtual bool append(const QString& path, const QByteArray& bytes) = 0;
};

class FileAppendWriter : public TicketFileWriter {
public:
    bool append(const QString& path, const QByteArray& bytes) override
    {
        return appendAllOrNothing(path, bytes);
    }
};

// Where a save goes. A program run from where it was built keeps its files
// next to itself; an installed one lives in a system folder that is not the
// user's to write, so it saves into the user's documents folder instead.
struct TicketFolder {
    QString path;
    bool besideProgram = true;
};

// Installed: it lives in the bin folder it was built for, or its menu entry
// lies where an install puts it, relative to the program.
bool isInstalledProgram(const QString& programFolder);
// The user's documents folder (XDG), whether or not it exists yet.
QString documentsFolder();
TicketFolder ticketFolder();

// The writer and the folder the program lives in. Tests put their own in;
// nullptr and the empty text bring back the file system and the real folder.
TicketFileWriter& ticketFileWriter();
void setTicketFileWriter(TicketFileWriter* writer);
QString programFolder();
void setProgramFolder(const QString& folder);

} // namespace bulk
