// Opening a program window whose data files cannot be opened, under a real window manager: the
// failure boxes of its load close, the window manager hands the focus back to the window below
// them and then activates the new window. Each failure is told once.
#include "WindowTest.h"
#include "X11Tools.h"
#include "addresses/AddressWindow.h"
#include "dialer/DialerWindow.h"
#include "dialer/PhoneLogWindow.h"
#include "memos/MemoWindow.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace ves::test {
namespace {

// Shows each message in a real box over the active window, as the program's prompter does, and
// closes it as soon as the window manager has made it active. Questions are answered empty.
class ClosingPrompter : public Prompter {
public:
    Answer message(const QString& text, const QString& title, Buttons, Icon) override
    {
        told.append(text);
        QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ApplicationTitle : title, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (box.isActiveWindow())
                box.accept();
        });
        QTimer::singleShot(10000, &box, &QDialog::reject); // never hang the run
        poll.start(20);
        box.exec();
        return Answer::Ok;
    }
    QString input(const QString& prompt, const QString&, const QString&) override
    {
        told.append(prompt);
        return {};
    }
    QString hiddenInput(const QString& prompt, const QString&) override
    {
        told.append(prompt);
        return {};
    }
    void beep() override {}

    QStringList told;
};

class OpeningWindowsX11Test : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A data file that is a folder cannot be opened or created, whoever runs the test.
        for (const char* file : {"Book.dat", "Phone.dat", "Log.dat", "Memos.dat"})
            ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(file)));
        mainWindow.setWindowTitle("Main window");
        mainWindow.setGeometry(40, 60, 340, 240);
        tracker.track(&mainWindow, [] {});
        ASSERT_TRUE(x11::showAndWait(&mainWindow));
        ASSERT_TRUE(x11::activateThroughWindowManager(&mainWindow));
        const auto showWindow = [this](WindowId id) { registry.show(id); };
        registry.setFactory(WindowId::Addresses, [this, showWindow] { return new AddressWindow(boxes, showWindow); });
        registry.setFactory(WindowId::Dialer, [this, showWindow] { return new DialerWindow(boxes, showWindow); });
        registry.setFactory(WindowId::PhoneLog, [this] { return new PhoneLogWindow(boxes); });
        registry.setFactory(WindowId::Memos, [this] { return new MemoWindow(boxes); });
    }

    ClosingPrompter closingPrompter;
    Platform boxes{closingPrompter, clipboard, printer,       serialPort,  settings,
                   helpViewer,      clock,     phoneHandover, fileChooser, notifier};
    ActivationTracker tracker;
    WindowRegistry registry{tracker};
    QWidget mainWindow;
};

TEST_F(OpeningWindowsX11Test, EachFailureOfTheLoadIsToldOnce)
{
    for (const WindowId id : {WindowId::Dialer, WindowId::Addresses, WindowId::PhoneLog, WindowId::Memos}) {
        SCOPED_TRACE(int(id));
        closingPrompter.told.clear();
        ProgramWindow* window = registry.show(id);
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 10000));
        QTest::qWait(500); // whatever activation the window manager still had to hand out
        EXPECT_FALSE(closingPrompter.told.isEmpty());
        EXPECT_EQ(closingPrompter.told.removeDuplicates(), 0) << qPrintable(closingPrompter.told.join(" | "));

        // Coming back from another program window reads the files again.
        ASSERT_TRUE(x11::activateThroughWindowManager(&mainWindow));
        closingPrompter.told.clear();
        ASSERT_TRUE(x11::activateThroughWindowManager(window));
        EXPECT_FALSE(closingPrompter.told.isEmpty());
        window->close();
        ASSERT_TRUE(x11::activateThroughWindowManager(&mainWindow));
    }
}

} // namespace
} // namespace ves::test
