// The activation rule under a real window manager (Xvfb + openbox): the window manager, not
// the program, decides which window is active after a box closes or another client leaves.
#include "RegistryTestWindow.h"
#include "WindowTest.h"
#include "X11Tools.h"
#include "platform/QtHelpViewer.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/WindowRegistry.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace ves::test {
namespace {

using x11::activateThroughWindowManager;

// Runs the dialog modally, as a prompt would, and closes it as soon as it is the active window.
// Gives whether it ever became active.
bool runUntilActiveThenClose(QDialog& dialog)
{
    bool becameActive = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (dialog.isActiveWindow()) {
            becameActive = true;
            dialog.reject();
        }
    });
    QTimer::singleShot(10000, &dialog, &QDialog::reject); // never hang the run
    poll.start();
    dialog.exec();
    return becameActive;
}

class ActivationX11Test : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        setUpWindow(first, "First program window", 40, [this] { ++firstSteps; });
        setUpWindow(second, "Second program window", 420, [this] { ++secondSteps; });
        ASSERT_TRUE(x11::showAndWait(&first));
        ASSERT_TRUE(x11::showAndWait(&second));
        ASSERT_TRUE(settleWithFirstActive());
        ASSERT_EQ(tracker.lastActive(), &first);
        firstSteps = secondSteps = 0;
    }
    // On a busy machine the window manager may still be handing the focus to the window it
    // mapped last when the test asks for the first one: the test starts only once the first
    // window has stayed active, with no step run, for a while.
    bool settleWithFirstActive()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!first.isActiveWindow() && !activateThroughWindowManager(&first))
                continue;
            const int steps = firstSteps + secondSteps;
            QTest::qWait(300);
            if (first.isActiveWindow() && firstSteps + secondSteps == steps)
                return true;
        }
        return false;
    }
    void setUpWindow(QWidget& window, const char* title, int x, ActivationTracker::Step step)
    {
        window.setWindowTitle(title);
        window.setGeometry(x, 60, 340, 240);
        tracker.track(&window, std::move(step));
    }

    ActivationTracker tracker;
    QWidget first;
    QWidget second;
    int firstSteps = 0;
    int secondSteps = 0;
};

TEST_F(ActivationX11Test, SwitchingRunsTheStepOfTheWindowThatBecomesActive)
{
    ASSERT_TRUE(activateThroughWindowManager(&second));
    EXPECT_EQ(firstSteps, 0);
    EXPECT_EQ(secondSteps, 1);
    ASSERT_TRUE(activateThroughWindowManager(&first));
    EXPECT_EQ(firstSteps, 1);
    EXPECT_EQ(secondSteps, 1);
    ASSERT_TRUE(activateThroughWindowManager(&second));
    EXPECT_EQ(secondSteps, 2);
}

TEST_F(ActivationX11Test, ClosingABoxOverTheWindowRunsNoStep)
{
    QMessageBox message(QMessageBox::NoIcon, "Vesmarin", "A message over the first window", QMessageBox::Ok, &first);
    QInputDialog input(&first);
    input.setLabelText("An input box over the first window");
    QDialog* boxes[] = {&message, &input};
    for (QDialog* box : boxes) {
        SCOPED_TRACE(box->metaObject()->className());
        ASSERT_TRUE(runUntilActiveThenClose(*box));
        // The window manager hands the activation back to the window below the box.
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.isActiveWindow(); }, 10000));
        EXPECT_EQ(firstSteps, 0);
        EXPECT_EQ(tracker.lastActive(), &first);
    }
}

TEST_F(ActivationX11Test, StepThatOpensABoxRunsOnce)
{
    // The step asks something, then goes on handling events (as a reload or a modem wait does)
    // while the window manager hands the activation back to its window.
    tracker.track(&first, [this] {
        if (++firstSteps > 1)
            return;
        QMessageBox box(QMessageBox::NoIcon, "Vesmarin", "Asked by the activation step", QMessageBox::Ok, &first);
        EXPECT_TRUE(runUntilActiveThenClose(box));
        EXPECT_TRUE(QTest::qWaitFor([this] { return first.isActiveWindow(); }, 10000));
    });
    ASSERT_TRUE(activateThroughWindowManager(&second));
    ASSERT_TRUE(activateThroughWindowManager(first.winId()));
    // The step has run and its box has closed over the first window, which is active again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstSteps > 0 && first.isActiveWindow(); }, 10000));
    EXPECT_EQ(firstSteps, 1);
}

TEST_F(ActivationX11Test, HelpWindowIsNotAProgramWindow)
{
    QtHelpViewer help;
    help.showContents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.window()->isActiveWindow(); }, 10000));
    help.window()->close();
    ASSERT_TRUE(activateThroughWindowManager(&first));
    EXPECT_EQ(firstSteps, 0);
    EXPECT_EQ(secondSteps, 0);
}

TEST_F(ActivationX11Test, AnotherApplicationInBetweenIsNoActivation)
{
    {
        x11::OtherApplication other;
        ASSERT_TRUE(other.startAndWaitActive());
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 10000));
        ASSERT_TRUE(activateThroughWindowManager(&first));
        EXPECT_EQ(firstSteps, 0);

        // The detour changes nothing for the rule itself.
        ASSERT_TRUE(activateThroughWindowManager(*other.window()));
        ASSERT_TRUE(activateThroughWindowManager(&second));
        EXPECT_EQ(secondSteps, 1);
    }
    EXPECT_EQ(firstSteps, 0);
}

// The registry's show and the window manager's activation that follows it run one step; a
// window the show has just loaded runs none.
TEST_F(ActivationX11Test, ShowingAnOpenWindowRunsItsStepOnce)
{
    WindowRegistry registry(tracker);
    registry.setFactory(WindowId::Dialer, [this] { return new FakeProgramWindow(platform); });
    auto* dialer = static_cast<FakeProgramWindow*>(registry.show(WindowId::Dialer));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialer->isActiveWindow(); }, 10000));
    EXPECT_EQ(dialer->steps, 0);

    ASSERT_TRUE(activateThroughWindowManager(&first));
    EXPECT_EQ(registry.show(WindowId::Dialer), dialer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialer->isActiveWindow(); }, 10000));
    EXPECT_EQ(dialer->loads, 1);
    EXPECT_EQ(dialer->steps, 1);
}

} // namespace
} // namespace ves::test
