// Vesmarin: starts on the main window alone, in the current folder, where the data files live.
// One copy runs in a folder: a second start there brings the first one's main window to the front.
#include "CommandLine.h"
#include "SingleInstance.h"
#include "addresses/AddressWindow.h"
#include "dialer/DialerWindow.h"
#include "dialer/PhoneLogWindow.h"
#include "memos/MemoWindow.h"
#include "platform/Platform.h"
#include "platform/QtClipboard.h"
#include "platform/QtFileChooser.h"
#include "platform/QtHelpViewer.h"
#include "platform/QtNotifier.h"
#include "platform/QtPhoneHandover.h"
#include "platform/QtPrinter.h"
#include "platform/QtPrompter.h"
#include "platform/QtSecretStore.h"
#include "platform/QtSerialPort.h"
#include "platform/QtSettings.h"
#include "platform/SystemClock.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/WindowRegistry.h"
#include "shell/settings/Translations.h"
#include "syncui/PeriodicSync.h"
#include "users/UsersBookWindow.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QIcon>
#include <QLocale>

#include <cstdio>

namespace {

// The module windows: one factory for each, which the registry calls the first time the window
// is shown (and again after it was closed). A launcher whose window has no factory here stays
// disabled.
void registerWindows(ves::WindowRegistry& registry, ves::Platform& platform)
{
    registry.setFactory(ves::WindowId::UsersBook, [&platform] { return new ves::UsersBookWindow(platform); });
    const auto showWindow = [&registry](ves::WindowId id) { registry.show(id); };
    registry.setFactory(ves::WindowId::Addresses,
                        [&platform, showWindow] { return new ves::AddressWindow(platform, showWindow); });
    registry.setFactory(ves::WindowId::Dialer,
                        [&platform, showWindow] { return new ves::DialerWindow(platform, showWindow); });
    registry.setFactory(ves::WindowId::PhoneLog, [&platform] { return new ves::PhoneLogWindow(platform); });
    registry.setFactory(ves::WindowId::Memos, [&platform] { return new ves::MemoWindow(platform); });
}

// Exit statuses of a start that found the folder held: by a running copy that came to the front,
// or by a copy that does not answer or a lock file that cannot be taken over.
constexpr int HandedOverStatus = 0;
constexpr int RefusedStatus = 3;

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void bringToFront(QWidget& window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

int main(int argc, char** argv)
{
    // --version and --help answer without a display.
    if (const auto answer = ves::commandLineAnswer(argumentsOf(argc, argv), QDir::currentPath())) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    // The windows speak the first of the desktop's languages (LANGUAGE, LC_MESSAGES, LANG) that
    // the program knows; English when none fits.
    ves::installTranslations(app, ves::chooseLanguage(QLocale::system().uiLanguages()));
    ves::SingleInstance instance(QDir::currentPath());
    const ves::SingleInstance::Start start = instance.claim();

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
    ves::QtNotifier notifier([] { return QDBusConnection::sessionBus(); });
    ves::QtSecretStore secretStore;
    ves::Platform platform{prompter, clipboard,     printer,     serialPort, settings,    helpViewer,
                           clock,    phoneHandover, fileChooser, notifier,   &secretStore};

    if (start == ves::SingleInstance::Start::HandedOver)
        return HandedOverStatus;
    if (start == ves::SingleInstance::Start::Refused) {
        prompter.message(instance.refusal());
        return RefusedStatus;
    }

    ves::ActivationTracker tracker;
    ves::WindowRegistry registry(tracker);
    registerWindows(registry, platform);

    ves::MainWindow mainWindow(platform, registry);
    tracker.track(&mainWindow);
    QObject::connect(&mainWindow, &ves::MainWindow::endProgram, &app, [&registry] { ves::endProgramNow(registry); });
    mainWindow.load();
    mainWindow.show();
    instance.onSecondStart([&mainWindow] { bringToFront(mainWindow); });
    // The sync every N minutes, when the household's settings ask for it.
    ves::PeriodicSync periodicSync(platform, ves::usersOfBook);

    return QApplication::exec();
}
