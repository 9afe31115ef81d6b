// Runs a test program's GoogleTest cases inside a QApplication, on whatever Qt platform the
// environment names (the offscreen one for window logic, xcb under Xvfb for the X11 tests).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesmarin"));
    return RUN_ALL_TESTS();
}
