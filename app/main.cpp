#include "app/Lotto.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lotto"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lotto"));

    Lotto form;
    form.Form_Load();
    form.centreOnScreen();
    form.show();
    return app.exec();
}
