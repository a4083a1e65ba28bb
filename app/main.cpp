#include "app/Lotto.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstring>

namespace {

// --help and --version only print: they answer on a terminal without a
// desktop too. Every other run goes to the desktop it was started on.
bool onlyPrints(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// On a Wayland desktop Qt 6.4 goes through XWayland unless told otherwise (on
// GNOME always): ask for Wayland first, and XWayland where Qt's Wayland
// platform is not installed. QT_QPA_PLATFORM and -platform still decide.
void preferWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland")
        return;
    qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

} // namespace

int main(int argc, char* argv[])
{
    if (onlyPrints(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        preferWayland();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lotto"));
    QApplication::setApplicationVersion(QStringLiteral(LOTTO_VERSION));
    // Names the desktop entry, so that Wayland compositors find the menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTTO_APP_ID));

    // Qt's own options (-platform, -style, -reverse, ...) are taken out of
    // the arguments by QApplication before the parser sees them.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A desktop simulator of the Korean 6/45 lotto: a play slip with a live draw, "
                       "bulk purchases of up to 100,000 tickets with a ball draw and prize evaluation, "
                       "and the first 17 real draws.\n"
                       "Saved ticket files go next to the program when it runs where it was built, "
                       "and into your documents folder when it is installed."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    Lotto form;
    form.Form_Load();
    // A Wayland compositor places every window itself and ignores a window's
    // wish for a place, so the centring is left to it there.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        form.centreOnScreen();
    form.show();
    return app.exec();
}
