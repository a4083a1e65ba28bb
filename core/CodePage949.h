#pragma once

// Code page 949, the Korean code page the saved ticket files are written in,
// through glibc's iconv. Shared by the window, which writes the files, and
// lotto-sim, which reads them back.

#include <QByteArray>
#include <QString>

#include <optional>

namespace lotto {

// nullopt when a character has no place in the code page.
std::optional<QByteArray> toCp949(const QString& text);
// nullopt when the bytes are not text of the code page.
std::optional<QString> fromCp949(const QByteArray& bytes);

} // namespace lotto
