// The window registry and the activation rule, on the offscreen platform. Activation is sent
// here as the window system would send it; the X11 tests prove it under a real window manager.
#include "RegistryTestWindow.h"

#include "WindowTest.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ves::test {
namespace {

void sendActivation(QWidget* window)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
}

// ---- the activation rule ------------------------------------------------------------------

class ActivationRuleTest : public WindowTest {
protected:
    ActivationTracker tracker;
    std::map<std::string, int> steps;
    std::map<std::string, std::unique_ptr<QWidget>> windows;

    QWidget* programWindow(const std::string& name)
    {
        auto& window = windows[name];
        window = std::make_unique<QWidget>();
        tracker.track(window.get(), [this, name] { ++steps[name]; });
        return window.get();
    }
    QWidget* otherWindow(const std::string& name)
    {
        auto& window = windows[name];
        window = std::make_unique<QDialog>();
        return window.get();
    }
    // "A" activates window A; "+A" is the registry having shown A.
    void play(const std::vector<std::string>& events)
    {
        for (const std::string& event : events) {
            if (event.starts_with('+'))
                tracker.shown(windows.at(event.substr(1)).get());
            else
                sendActivation(windows.at(event).get());
        }
    }
};

TEST_F(ActivationRuleTest, StepRunsWhenAnotherProgramWindowWasActiveBefore)
{
    struct Case {
        const char* what;
        std::vector<std::string> events;
        int stepsA;
        int stepsB;
    };
    const Case cases[] = {
        {"first activation", {"A"}, 1, 0},
        {"activated again with nothing between", {"A", "A"}, 1, 0},
        {"switching back and forth", {"A", "B", "A", "B"}, 2, 2},
        {"a box over A closes", {"A", "box", "A"}, 1, 0},
        {"the help window and back", {"A", "help", "A"}, 1, 0},
        {"a box, then another program window", {"A", "box", "B", "box", "B", "A"}, 2, 1},
        {"shown by the registry", {"+A"}, 1, 0},
        {"shown, then activated by the window manager", {"+A", "A"}, 1, 0},
        {"shown again while it is the last one", {"A", "+A"}, 1, 0},
        {"shown again after another was active", {"A", "B", "+A", "A"}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps.clear();
        programWindow("A");
        programWindow("B");
        otherWindow("box");
        otherWindow("help");
        play(c.events);
        EXPECT_EQ(steps["A"], c.stepsA);
        EXPECT_EQ(steps["B"], c.stepsB);
    }
}

TEST_F(ActivationRuleTest, StepIsNotRunAgainFromInsideItself)
{
    QWidget* a = programWindow("A");
    QWidget* b = programWindow("B");
    QWidget* box = otherWindow("box");
    int entered = 0;
    // A's step opens a box; while it waits the user visits B and comes back to A, and the box
    // then closes over A.
    tracker.track(a, [&] {
        ++entered;
        sendActivation(box);
        sendActivation(b);
        sendActivation(a);
        sendActivation(box);
        sendActivation(a);
    });
    sendActivation(a);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(steps["B"], 1);
    EXPECT_EQ(tracker.lastActive(), a);
    // Once the step has ended, the rule applies as before.
    sendActivation(b);
    sendActivation(a);
    EXPECT_EQ(entered, 2);
}

TEST_F(ActivationRuleTest, DestroyedWindowIsForgotten)
{
    QWidget* a = programWindow("A");
    sendActivation(a);
    windows.erase("A");
    EXPECT_EQ(tracker.lastActive(), nullptr);
    // A new window may get the same address; it is not taken for the old one.
    auto fresh = std::make_unique<QWidget>();
    EXPECT_FALSE(tracker.isTracked(fresh.get()));
    sendActivation(fresh.get());
    EXPECT_EQ(tracker.lastActive(), nullptr);
}

// ---- the registry -------------------------------------------------------------------------

class RegistryTest : public WindowTest {
protected:
    RegistryTest()
    {
        registry.setFactory(WindowId::Dialer, [this] {
            ++created;
            return new FakeProgramWindow(platform);
        });
    }
    FakeProgramWindow* dialer() { return static_cast<FakeProgramWindow*>(registry.window(WindowId::Dialer)); }
    // Another program window takes the activation, as when the user clicks the main window.
    void activateOther()
    {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return tracker.lastActive() == &other; }));
    }

    ActivationTracker tracker;
    WindowRegistry registry{tracker};
    FakeProgramWindow other{platform};
    int created = 0;
    void SetUp() override
    {
        WindowTest::SetUp();
        tracker.track(&other);
    }
};

TEST_F(RegistryTest, ShowCreatesLoadsAndActivatesOneWindow)
{
    ProgramWindow* shown = registry.show(WindowId::Dialer);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, dialer());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
    EXPECT_EQ(dialer()->loads, 1);
    EXPECT_EQ(dialer()->steps, 0); // the load has just read what the step would

    // Shown again from another window: the same window, not loaded again, its step runs once.
    activateOther();
    EXPECT_EQ(registry.show(WindowId::Dialer), shown);
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
    QTest::qWait(20); // let any late activation arrive: it must not run the step again
    EXPECT_EQ(created, 1);
    EXPECT_EQ(dialer()->loads, 1);
    EXPECT_EQ(dialer()->steps, 1);
}

TEST_F(RegistryTest, MinimizedWindowComesBack)
{
    ProgramWindow* shown = registry.show(WindowId::Dialer);
    shown->showMinimized();
    registry.show(WindowId::Dialer);
    EXPECT_FALSE(shown->isMinimized());
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(RegistryTest, ClosedWindowIsCreatedAndLoadedAnew)
{
    QPointer<ProgramWindow> first = registry.show(WindowId::Dialer);
    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_EQ(registry.window(WindowId::Dialer), nullptr);

    ProgramWindow* second = registry.show(WindowId::Dialer);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(dialer()->loads, 1);
    EXPECT_EQ(dialer()->steps, 0);
}

TEST_F(RegistryTest, WindowWithoutFactoryIsNotShown)
{
    EXPECT_FALSE(registry.canShow(WindowId::Memos));
    EXPECT_EQ(registry.show(WindowId::Memos), nullptr);
    EXPECT_TRUE(registry.canShow(WindowId::Dialer));
}

TEST_F(RegistryTest, HideAllMakesWindowsDisappearWithoutTheirExitSteps)
{
    QPointer<ProgramWindow> shown = registry.show(WindowId::Dialer);
    registry.hideAll();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(dialer()->exitSteps, 0);
}

TEST_F(RegistryTest, RegistryDeletesItsWindowsWithoutExitSteps)
{
    int exitSteps = 0;
    QPointer<ProgramWindow> shown;
    {
        WindowRegistry ownRegistry(tracker);
        ownRegistry.setFactory(WindowId::Memos, [&] {
            auto* window = new FakeProgramWindow(platform);
            window->onExitStep = [&] { ++exitSteps; };
            return window;
        });
        shown = ownRegistry.show(WindowId::Memos);
    }
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(exitSteps, 0);
}

} // namespace
} // namespace ves::test
