#pragma once

// Reading back a ticket file the window saved: code page 949, quoted lines
// ending in CR LF, a header, a separator and numbered ticket lines, and one
// such block for every save made within the same minute.

#include "bulk/core/TicketGenerator.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace bulk {

struct TicketFileContents {
    std::vector<Ticket> tickets;  // every block, in file order
    int blocks = 0;
    int errorLine = 0;            // 1-based; 0 with an error about the whole file
    QString error;                // empty when the file read cleanly
    bool ok() const { return error.isEmpty(); }
};

TicketFileContents readTicketFile(const QByteArray& bytes);
// The same from a path; a file that cannot be opened is an error too.
TicketFileContents readTicketFile(const QString& path);

} // namespace bulk
