/*
 * Converts between Qt text and code page 949 bytes with iconv, passing through UTF-8 in both
 * directions. Any iconv failure, whether from a character the target lacks or an invalid input
 * sequence, gives nullopt rather than partial output.
 */
#include "core/CodePage949.h"

#include <iconv.h>

namespace lotto {

namespace {

std::optional<QByteArray> convert(const QByteArray& in, const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Two bytes a character either way, and room for a shift state.
    QByteArray out(in.size() * 2 + 16, Qt::Uninitialized);
    char* src = const_cast<char*>(in.constData());
    std::size_t srcLeft = static_cast<std::size_t>(in.size());
    char* dst = out.data();
    std::size_t dstLeft = static_cast<std::size_t>(out.size());
    // The whole input goes through one call. If the output buffer runs out, iconv also returns -1,
    // and that too becomes nullopt.
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1))
        return std::nullopt;
    // Shrinks the buffer to the bytes actually written.
    out.truncate(out.size() - static_cast<qsizetype>(dstLeft));
    return out;
}

} // namespace

std::optional<QByteArray> toCp949(const QString& text)
{
    return convert(text.toUtf8(), "CP949", "UTF-8");
}

std::optional<QString> fromCp949(const QByteArray& bytes)
{
    const auto utf8 = convert(bytes, "UTF-8", "CP949");
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}

} // namespace lotto
