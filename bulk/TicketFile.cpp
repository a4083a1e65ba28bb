// Saving the bought tickets to a dated file.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "bulk/core/TicketFileFormat.h"

#include <QDir>

#include <algorithm>
#include <span>

namespace {

void reportFailure(const QString& folder)
{
    rt::MsgBox(QStringLiteral("허걱! 번호를 저장하지 못했어유~~ 폴더: ") + QDir::toNativeSeparators(folder),
               rt::MsgBoxStyle::OkOnly);
}

} // namespace

void Lotto::BtnSave_Click()
{
    if (rt::MsgBox(QStringLiteral(" 추출한 번호를 폴더에 쌈빡하게 저장시켜드릴깝슈?"), rt::MsgBoxStyle::YesNo)
        != rt::MsgBoxResult::Yes)
        return;
    const int n = LstSpin.ListItems.Count();
    if (n == 0)
        return;

    const bulk::TicketFolder where = bulk::ticketFolder();
    const QString& folder = where.path;
    // A fresh account may have no documents folder yet.
    if (!where.besideProgram && !QDir().mkpath(folder)) {
        reportFailure(folder);
        return;
    }
    const QString path = QDir(folder).filePath(bulk::ticketFileName(rt::Now()));
    bulk::TicketFileWriter& writer = bulk::ticketFileWriter();

    if (n > bulk::kMaxSavedTickets) {
        // The file of this minute is made all the same, only nothing goes in.
        if (!writer.append(path, {})) {
            reportFailure(folder);
            return;
        }
        rt::MsgBox(QStringLiteral("10000개만 기록할수 있습니다."), rt::MsgBoxStyle::OkOnly);
        return;
    }

    const auto count = static_cast<std::size_t>(std::min(n, static_cast<int>(arrTicket.size())));
    const auto bytes = rt::toCp949(bulk::ticketFileBlock(std::span<const QString>(arrTicket.data(), count)));
    // Thanks only once the bytes are really in the file.
    if (!bytes || !writer.append(path, *bytes)) {
        reportFailure(folder);
        return;
    }
    // Away from the program the thanks names the folder, so the user can find the file.
    rt::MsgBox(where.besideProgram
                   ? QStringLiteral("번호들이 요 프로그램이 있는 바로 그 폴더에 가지런히 저장되었습니다. 캄싸함다!!")
                   : QStringLiteral("번호들이 요 %1 폴더에 가지런히 저장되었습니다. 캄싸함다!!")
                         .arg(QDir::toNativeSeparators(folder)),
               rt::MsgBoxStyle::OkOnly);
}
