// The main window `MainWindow` on the offscreen platform: its controls, the quit question, the
// help and about boxes, the help viewer, and the launchers showing windows through the registry.
#include "RegistryTestWindow.h"
#include "ScreenReading.h"

#include "WindowTest.h"
#include "platform/QtHelpViewer.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace ves::test {
namespace {

// Each launcher has a picture button and a text button, found by object name, and both should
// bring up the window registered under `id`.
struct Launcher {
    const char* picture;
    const char* button;
    WindowId id;
};
// These five launchers drive the factory set-up in `SetUp` and every test that walks the launch
// controls.
const Launcher Launchers[] = {
    {"dialerPictureButton", "dialerButton", WindowId::Dialer},
    {"addressesPictureButton", "addressesButton", WindowId::Addresses},
    {"memosPictureButton", "memosButton", WindowId::Memos},
    {"phoneLogPictureButton", "phoneLogButton", WindowId::PhoneLog},
    {"usersPictureButton", "usersButton", WindowId::UsersBook},
};

class MainWindowTest : public WindowTest {
protected:
    // The factories are registered before `MainWindow` is built, since `LaunchersAreDisabled`
    // shows the window enabling its launchers from what the registry holds at construction. The
    // tracker starts following the main window before it is loaded and shown, so its activation is
    // recorded.
    void SetUp() override
    {
        WindowTest::SetUp();
        // Each factory captures the fixture and makes a `FakeProgramWindow` over its platform, so
        // every launcher id yields a window whose `loads` and `steps` can be read back.
        for (const Launcher& launcher : Launchers)
            registry.setFactory(launcher.id, [this] { return new FakeProgramWindow(platform); });
        main = std::make_unique<MainWindow>(platform, registry);
        tracker.track(main.get());
        main->load();
        main->show();
        // The user starts on the active main window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    // The main window is destroyed before the base fixture tears down, while everything the base
    // set up is still in place.
    void TearDown() override
    {
        main.reset();
        WindowTest::TearDown();
    }
    // The `static_cast` holds only because every factory in `SetUp` makes a `FakeProgramWindow`.
    FakeProgramWindow* shown(WindowId id) { return static_cast<FakeProgramWindow*>(registry.window(id)); }

    // `tracker` comes before `registry` because the registry is constructed with a reference to
    // it.
    ActivationTracker tracker;
    WindowRegistry registry{tracker};
    std::unique_ptr<MainWindow> main;
};

TEST_F(MainWindowTest, ControlsCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(main->objectName(), "MainWindow");
    EXPECT_EQ(main->windowTitle(), "Vesmarin/Scribbet");
    // Each `&` marks the mnemonic letter, and the leading and inner runs of blanks are part of the
    // expected captions, compared exactly.
    const std::pair<const char*, const char*> captions[] = {
        {"dialerButton", "Phone &Dialer"},
        {"addressesButton", "    &Addresses / Phone Records"},
        {"memosButton", "&Scribbet"},
        {"phoneLogButton", "Phone &Log"},
        {"usersButton", "&User Info."},
        {"helpButton", "&Help"},
        {"exitButton", "E&xit"},
        {"instructionsCaption", "        Click The Appropriate Button to Enter        The Desired Application"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(textOf(main.get(), name), caption) << name;
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrder)
{
    // The lambda finds the top-level menu by its text and lists each item as "objectName text",
    // with "-" for a separator. An unknown title gives an empty list, so the comparison fails.
    const auto itemsOf = [this](const QString& title) {
        QStringList items;
        for (QAction* menu : main->menuBar()->actions())
            if (menu->text() == title)
                for (QAction* item : menu->menu()->actions())
                    items << (item->isSeparator() ? QStringLiteral("-") : item->objectName() + ' ' + item->text());
        return items;
    };
    EXPECT_EQ(itemsOf("&File"),
              QStringList({"backUpAction &Back Up All Data Files", "restoreAction &Restore Backed Up Files", "-",
                           "exitAction E&xit"}));
    EXPECT_EQ(itemsOf("&Help"),
              QStringList({"aboutAction &About", "-", "helpAction &Help", "basicHelpAction &Basic Help"}));
    EXPECT_EQ(child<QAction>(main.get(), "helpAction")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainWindowTest, PictureButtonsAreNamedDrawnAndReachableByKeyboard)
{
    for (const Launcher& launcher : Launchers) {
        SCOPED_TRACE(launcher.picture);
        auto* picture = child<QToolButton>(main.get(), launcher.picture);
        ASSERT_NE(picture, nullptr);
        // A non-null 48 by 48 pixmap shows that the icon actually draws something.
        EXPECT_FALSE(picture->icon().pixmap(48, 48).isNull());
        EXPECT_FALSE(picture->toolTip().isEmpty());
        // The accessible name must equal the tooltip, so a screen reader says the same words a
        // mouse user sees.
        EXPECT_EQ(picture->accessibleName(), picture->toolTip());
        EXPECT_TRUE(picture->focusPolicy() & Qt::TabFocus);
    }
}

TEST_F(MainWindowTest, ScreenReaderAndKeyboardMeetEveryControlInScreenOrder)
{
    EXPECT_EQ(unnamedTabStops(main.get()), QStringList());
    // Twelve stops match the five picture buttons, the five text buttons, Help and Exit.
    EXPECT_EQ(tabSequence(main.get()).size(), 12);
    EXPECT_EQ(screenOrderFault(main.get()), QString());
}

TEST_F(MainWindowTest, EachLauncherShowsItsWindowOnce)
{
    for (const Launcher& launcher : Launchers) {
        SCOPED_TRACE(launcher.button);
        // The first launch uses the text button, and the window is loaded once with no extra step.
        click(main.get(), launcher.button);
        FakeProgramWindow* window = shown(launcher.id);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(window->loads, 1);
        EXPECT_EQ(window->steps, 0); // opened: loaded, with no step after the load

        // The user comes back to the main window and clicks the picture: the same window comes
        // to the front and reloads.
        main->activateWindow();
        // The wait is on the tracker, not the window system, so the tracker has recorded the main
        // window as last active before the picture is clicked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tracker.lastActive() == main.get(); }));
        click(main.get(), launcher.picture);
        // The second launch reuses the same window: `loads` stays at one and `steps` goes to one.
        EXPECT_EQ(shown(launcher.id), window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(window->loads, 1);
        EXPECT_EQ(window->steps, 1);
    }
}

TEST_F(MainWindowTest, QuitAsksAndCancelKeepsEverything)
{
    const char* quitCommands[] = {"exitButton", "exitAction"};
    for (const char* command : quitCommands) {
        SCOPED_TRACE(command);
        // A new spy on each pass starts the count at zero for each quit command.
        QSignalSpy ended(main.get(), &MainWindow::endProgram);
        click(main.get(), "usersButton");
        // The question is queued before the command because it is asked during the click or
        // trigger. Answering Cancel must leave the signal unsent and both windows visible.
        prompter.expectMessage("Quitting Vesmarin! Are You Sure You Want to Quit?", "Quit", Buttons::OkCancel,
                               Icon::None, Answer::Cancel);
        if (std::string_view(command) == "exitButton")
            click(main.get(), command);
        else
            triggerMenu(main.get(), command);
        EXPECT_EQ(ended.count(), 0);
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(shown(WindowId::UsersBook)->isVisible());

        // The same question answered with OK sends `endProgram` exactly once.
        prompter.expectMessage("Quitting Vesmarin! Are You Sure You Want to Quit?", "Quit", Buttons::OkCancel,
                               Icon::None, Answer::Ok);
        if (std::string_view(command) == "exitButton")
            click(main.get(), command);
        else
            triggerMenu(main.get(), command);
        EXPECT_EQ(ended.count(), 1);
    }
}

TEST_F(MainWindowTest, CloseControlEndsTheProgramWithoutAsking)
{
    // No question is queued here, and closing the window sends `endProgram` once while the open
    // memos window records no exit steps.
    QSignalSpy ended(main.get(), &MainWindow::endProgram);
    click(main.get(), "memosButton");
    main->close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(shown(WindowId::Memos)->exitSteps, 0);
}

TEST_F(MainWindowTest, HelpBoxesAndAboutBox)
{
    // The Help button and the Basic Help item show different texts. Only this one mentions the
    // File menu and User Info.
    prompter.expectMessage(
        "The main form here is used to access the integrated modules of the program. To run a module (such as the "
        "Phone Dialer) either click the appropriate picture or the appropriate button.\r\n\r\nThis main screen also "
        "allows the user to make a backup copy of all the data files, and if necessary, restore these backup files "
        "through the 'File' menu. Remember that the restored version will only be as current as the most recent "
        "backup.\r\n\r\nThe separate modules are as follows:\r\nPhone Dialer: This dials a phone number taken from an "
        "existing list, or entered separately, and makes a log file of calls.\r\nScribbet: A powerful memo/note "
        "system.\r\nAddress/Phone Records: An address storage database. This provides numbers for the Phone Dialer "
        "and allows envelope printing.\r\nPhone Log: This displays a list of calls dialed by the 'Phone Dialer'."
        "\r\n\r\nUser Info: Displays the user info form.\r\nAll modules have specific help. Win95/NT have a "
        "comprehensive help file which is duplicated in the 'Vesmarin.txt' file included with all versions.",
        "Vesmarin Main Form Help", Buttons::Ok, Icon::Information);
    click(main.get(), "helpButton");

    prompter.expectMessage(
        "The main form here is used to access the integrated modules of the program.  To run a module (such as the "
        "Phone Dialer) either click the appropriate picture or the appropriate button.\r\n\r\nThis main screen also "
        "allows the user to make a backup copy of all the data files, and if necessary to restore these backup "
        "files.  Remember that the restored version will only be as current as the most recent backup.\r\n\r\nThe "
        "separate modules are as follows:\r\nPhone Dialer: This dials a phone number taken from an existing list, "
        "or entered separately, and makes a log file of calls.\r\nScribbet: A powerful memo/note system.\r\nAddress "
        "Book:  An address storage database.  This provides numbers for the Phone Dialer and allows envelope "
        "printing.\r\nPhone Log:  This displays a list of calls dialed by the 'Phone Dialer'.\r\n",
        "Vesmarin Main Form Help", Buttons::Ok, Icon::Information);
    triggerMenu(main.get(), "basicHelpAction");

    // Each box is queued just before the control that opens it, so the order of the three calls
    // matters.
    prompter.expectMessage("Vesmarin v1.5\r\nThis program is an easy to use phone dialer, address and note database.",
                           "About the Vesmarin Program", Buttons::Ok, Icon::Information);
    triggerMenu(main.get(), "aboutAction");
}

TEST_F(MainWindowTest, HelpItemNamesTheHelpFileAgainAndShowsItsContents)
{
    EXPECT_EQ(helpViewer.helpFile(), "Vesmarin.hlp"); // set at start
    // The help file is changed so the test can see the Help item set it back to "Vesmarin.hlp"
    // before showing the viewer once.
    helpViewer.setHelpFile("Other.hlp");
    triggerMenu(main.get(), "helpAction");
    EXPECT_EQ(helpViewer.helpFile(), "Vesmarin.hlp");
    EXPECT_EQ(helpViewer.shown, 1);
}

TEST_F(MainWindowTest, BackupAndRestoreItemsArePresent)
{
    EXPECT_NE(child<QAction>(main.get(), "backUpAction"), nullptr);
    EXPECT_NE(child<QAction>(main.get(), "restoreAction"), nullptr);
}

// Nothing registered: the launchers cannot be used yet; help and quit can.
using MainWindowWithoutWindows = WindowTest;

TEST_F(MainWindowWithoutWindows, LaunchersAreDisabled)
{
    ActivationTracker tracker;
    WindowRegistry registry(tracker);
    // Only the users book has a factory. Its two controls are enabled and the other launchers' are
    // not, while Help and Exit are enabled regardless.
    registry.setFactory(WindowId::UsersBook, [&] { return new FakeProgramWindow(platform); });
    MainWindow main(platform, registry);
    for (const Launcher& launcher : Launchers) {
        const bool expected = launcher.id == WindowId::UsersBook;
        EXPECT_EQ(main.findChild<QWidget*>(launcher.picture)->isEnabled(), expected) << launcher.picture;
        EXPECT_EQ(main.findChild<QWidget*>(launcher.button)->isEnabled(), expected) << launcher.button;
    }
    EXPECT_TRUE(main.findChild<QWidget*>("helpButton")->isEnabled());
    EXPECT_TRUE(main.findChild<QWidget*>("exitButton")->isEnabled());
}

// The real help viewer: the program's own manual, modeless, not a program window.
using MainWindowHelpViewer = WindowTest;

TEST_F(MainWindowHelpViewer, OpensTheManualAtItsContents)
{
    QtHelpViewer realHelp;
    // The platform is assembled from the fixture's parts, with the real viewer in place of the
    // scripted one.
    Platform platform{prompter, clipboard, printer,       serialPort,  settings,
                      realHelp, clock,     phoneHandover, fileChooser, notifier};
    ActivationTracker tracker;
    WindowRegistry registry(tracker);
    MainWindow main(platform, registry);
    tracker.track(&main);
    main.load();
    main.show();

    main.findChild<QAction*>("helpAction")->trigger();
    QTextBrowser* help = realHelp.window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    // The help browser is visible and modeless, and it stays outside the tracker, unlike the
    // program windows.
    EXPECT_FALSE(tracker.isTracked(help));
    EXPECT_EQ(help->source(), QUrl("qrc:/help/index.html"));
    EXPECT_TRUE(help->toPlainText().contains("Contents"));

    // Asked again after the reader wandered off and closed it: back at the contents page.
    help->setSource(QUrl("qrc:/help/dialer.html#modem"));
    help->close();
    main.findChild<QAction*>("helpAction")->trigger();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->source(), QUrl("qrc:/help/index.html"));
}

} // namespace
} // namespace ves::test
