// Vesmarin: starts on the main window alone, in the current folder, where the data files live.
#include "addresses/AddressRecords.h"
#include "dialer/DialerWindow.h"
#include "dialer/PhoneLogWindow.h"
#include "memos/NotePad.h"
#include "platform/Platform.h"
#include "platform/QtClipboard.h"
#include "platform/QtFileChooser.h"
#include "platform/QtHelpViewer.h"
#include "platform/QtPhoneHandover.h"
#include "platform/QtPrinter.h"
#include "platform/QtPrompter.h"
#include "platform/QtSerialPort.h"
#include "platform/QtSettings.h"
#include "platform/SystemClock.h"
#include "shell/ActivationTracker.h"
#include "shell/MainWindow.h"
#include "shell/WindowRegistry.h"
#include "users/UsersBook.h"

#include <QApplication>
#include <QIcon>

namespace {

// The module windows: one factory for each, which the registry calls the first time the window
// is shown (and again after it was closed). A launcher whose window has no factory here stays
// disabled.
void registerWindows(ves::WindowRegistry& registry, ves::Platform& platform)
{
    registry.setFactory(ves::WindowId::UsersBook, [&platform] { return new ves::UsersBook(platform); });
    const auto showWindow = [&registry](ves::WindowId id) { registry.show(id); };
    registry.setFactory(ves::WindowId::Addresses,
                        [&platform, showWindow] { return new ves::AddressRecords(platform, showWindow); });
    registry.setFactory(ves::WindowId::Dialer,
                        [&platform, showWindow] { return new ves::DialerWindow(platform, showWindow); });
    registry.setFactory(ves::WindowId::PhoneLog, [&platform] { return new ves::PhoneLogWindow(platform); });
    registry.setFactory(ves::WindowId::Memos, [&platform] { return new ves::NotePad(platform); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesmarin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vesmarin.svg")));
    // Closing the main window ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    ves::QtPrompter prompter;
    ves::QtClipboard clipboard;
    ves::QtPrinter printer;
    ves::QtSettings settings;
    ves::QtSerialPort serialPort(settings);
    ves::SystemClock clock;
    ves::QtHelpViewer helpViewer;
    ves::QtPhoneHandover phoneHandover;
    ves::QtFileChooser fileChooser;
    ves::Platform platform{prompter, clipboard, printer, serialPort, settings, helpViewer, clock, phoneHandover,
                           fileChooser};

    ves::ActivationTracker tracker;
    ves::WindowRegistry registry(tracker);
    registerWindows(registry, platform);

    ves::MainWindow mainWindow(platform, registry);
    tracker.track(&mainWindow);
    QObject::connect(&mainWindow, &ves::MainWindow::endProgram, &app, [&registry] { ves::endProgramNow(registry); });
    mainWindow.load();
    mainWindow.show();

    return QApplication::exec();
}
