#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // These tests read what an X server shows; run.sh gives them one of their own.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb")) {
        fprintf(stderr, "screen tests need QT_QPA_PLATFORM=xcb and a display (tests/screen/run.sh)\n");
        return 2;
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
