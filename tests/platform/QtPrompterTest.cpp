/*
 * Checks QtPrompter's dialogs by letting them run for real. Each prompt blocks in a modal event
 * loop, so a test first calls whenShown, which arms a polling timer; that loop fires the timer,
 * which finds the dialog and clicks, types or closes it so the prompt returns. The tests then
 * compare the prompt's result and what the callback saw with what is expected: the answer for each
 * set of buttons and each way of closing, text, title and icon, the parent window, line wrapping,
 * input dialogs and a width that fits the whole title. whenShown must come before the call it
 * serves, since nothing after that call runs until the dialog closes.
 */
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace ves {
namespace {

// Runs `act` on the modal dialog of type D as soon as the prompt shows it; the prompt's own
// event loop runs the timer. A dialog that never comes fails the test; a wrong one is closed.
template <typename D>
void whenShown(std::function<void(D&)> act)
{
    // The timer is on the heap and frees itself with deleteLater, because it fires after whenShown
    // has returned; the lambda takes act and the deadline by value for the same reason.
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(5000);
    // The timer is also the connection's context, so the connection ends when the timer is
    // deleted.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<D*>(modal);
        // Until a dialog of type D is the active modal widget, keep polling every 10 ms, for at
        // most 5 seconds.
        if (!dialog && !deadline.hasExpired())
            return;
        // Stopping first makes act run once, even when act opens an event loop of its own.
        poll->stop();
        poll->deleteLater();
        if (dialog) {
            act(*dialog);
            return;
        }
        // After the deadline, the failure is recorded and whatever modal widget is up is closed,
        // so the blocked prompt returns and the test does not hang.
        ADD_FAILURE() << "the expected dialog was not shown";
        if (modal)
            modal->close();
    });
    poll->start(10);
}

enum class Close { ByButton, ByEscape, ByWindowClose };

// One row of the answer table: the buttons asked for, the standard buttons the box must show, how
// it is closed, the button clicked (used only with ByButton) and the answer expected.
struct AnswerCase {
    Buttons buttons;
    QMessageBox::StandardButtons shown;
    Close how;
    QMessageBox::StandardButton clicked; // when closed by a button
    Answer expected;
};

class QtPrompterAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QtPrompterAnswerTest, ShowsTheButtonsAndReturnsTheAnswer)
{
    const AnswerCase c = GetParam();
    // Filled in by the callback while the box is up, and checked after message returns.
    QMessageBox::StandardButtons shown;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        shown = box.standardButtons();
        switch (c.how) {
        case Close::ByButton:
            box.button(c.clicked)->click();
            break;
        case Close::ByEscape:
            QTest::keyClick(&box, Qt::Key_Escape);
            break;
        case Close::ByWindowClose:
            box.close();
            break;
        }
    });

    QtPrompter prompter;
    // An empty title is passed, so only the button set differs between cases.
    EXPECT_EQ(prompter.message(QStringLiteral("Are you sure?"), {}, c.buttons), c.expected);
    EXPECT_EQ(shown, c.shown);
}

using SB = QMessageBox::StandardButton;
const QMessageBox::StandardButtons OkCancel = SB::Ok | SB::Cancel;
const QMessageBox::StandardButtons YesNo = SB::Yes | SB::No;
const QMessageBox::StandardButtons YesNoCancel = SB::Yes | SB::No | SB::Cancel;

// Escape or the window's close gives the way out of each box: Ok for an Ok box, Cancel where
// Cancel is shown, No for Yes/No.
INSTANTIATE_TEST_SUITE_P(
    Boxes, QtPrompterAnswerTest,
    ::testing::Values(AnswerCase{Buttons::Ok, SB::Ok, Close::ByButton, SB::Ok, Answer::Ok},
                      AnswerCase{Buttons::Ok, SB::Ok, Close::ByEscape, SB::NoButton, Answer::Ok},
                      AnswerCase{Buttons::OkCancel, OkCancel, Close::ByButton, SB::Ok, Answer::Ok},
                      AnswerCase{Buttons::OkCancel, OkCancel, Close::ByButton, SB::Cancel, Answer::Cancel},
                      AnswerCase{Buttons::OkCancel, OkCancel, Close::ByEscape, SB::NoButton, Answer::Cancel},
                      AnswerCase{Buttons::OkCancel, OkCancel, Close::ByWindowClose, SB::NoButton, Answer::Cancel},
                      AnswerCase{Buttons::YesNo, YesNo, Close::ByButton, SB::Yes, Answer::Yes},
                      AnswerCase{Buttons::YesNo, YesNo, Close::ByButton, SB::No, Answer::No},
                      AnswerCase{Buttons::YesNo, YesNo, Close::ByEscape, SB::NoButton, Answer::No},
                      AnswerCase{Buttons::YesNo, YesNo, Close::ByWindowClose, SB::NoButton, Answer::No},
                      AnswerCase{Buttons::YesNoCancel, YesNoCancel, Close::ByButton, SB::Yes, Answer::Yes},
                      AnswerCase{Buttons::YesNoCancel, YesNoCancel, Close::ByButton, SB::No, Answer::No},
                      AnswerCase{Buttons::YesNoCancel, YesNoCancel, Close::ByButton, SB::Cancel, Answer::Cancel},
                      AnswerCase{Buttons::YesNoCancel, YesNoCancel, Close::ByWindowClose, SB::NoButton,
                                 Answer::Cancel}));

// A message's input and what the box must show for it.
struct LookCase {
    QString text;
    QString title;
    Icon icon;
    QString shownText;
    QString shownTitle;
    QMessageBox::Icon shownIcon;
};

TEST(QtPrompterTest, MessageShowsItsTextTitleAndIconAsGiven)
{
    const LookCase cases[] = {
        {QStringLiteral("Quitting Vesmarin! Are You Sure You Want to Quit?"), QStringLiteral("Quit"), Icon::None,
         QStringLiteral("Quitting Vesmarin! Are You Sure You Want to Quit?"), QStringLiteral("Quit"),
         QMessageBox::NoIcon},
        // No title: the application's. CR LF breaks the line.
        {QStringLiteral("First line\r\nSecond line"),
         {},
         Icon::Information,
         QStringLiteral("First line\nSecond line"),
         QStringLiteral("Vesmarin"),
         QMessageBox::Information},
        // Text that looks like markup is shown as typed.
        {QStringLiteral("<b>Smith</b> & Sons"),
         {},
         Icon::None,
         QStringLiteral("<b>Smith</b> & Sons"),
         QStringLiteral("Vesmarin"),
         QMessageBox::NoIcon},
    };
    for (const LookCase& c : cases) {
        QString text, title;
        // Starts at an icon and a format that no case expects, so a box whose values were never
        // read fails the checks.
        QMessageBox::Icon icon = QMessageBox::Warning;
        Qt::TextFormat format = Qt::AutoText;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            title = box.windowTitle();
            icon = box.icon();
            format = box.textFormat();
            box.button(QMessageBox::Ok)->click();
        });
        QtPrompter().message(c.text, c.title, Buttons::Ok, c.icon);
        EXPECT_EQ(text, c.shownText);
        EXPECT_EQ(title, c.shownTitle);
        EXPECT_EQ(icon, c.shownIcon);
        // Every box uses plain text, which is why text that looks like markup shows as typed.
        EXPECT_EQ(format, Qt::PlainText);
    }
}

TEST(QtPrompterTest, MessageIsModalOverTheActiveWindow)
{
    QWidget window;
    window.show();
    // The window must be active before the prompt, because the prompter takes the active window as
    // the box's parent.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        parent = box.parentWidget();
        modality = box.windowModality();
        box.button(QMessageBox::Ok)->click();
    });
    QtPrompter().message(QStringLiteral("Record saved"));
    EXPECT_EQ(parent, &window);
    // Any modality other than none is accepted.
    EXPECT_NE(modality, Qt::NonModal);
}

// A box asked for by a window in the background appears over that window.
TEST(QtPrompterTest, BoxOwnerPutsTheBoxesOverItsWindow)
{
    // "behind" is shown first and "active" second, so "active" is the active window when the
    // prompts open.
    QWidget active;
    QWidget behind;
    behind.show();
    active.show();
    QApplication::setActiveWindow(&active);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&active));

    const auto parentOfMessage = [] {
        QWidget* parent = nullptr;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            parent = box.parentWidget();
            box.button(QMessageBox::Ok)->click();
        });
        QtPrompter().message(QStringLiteral("Memo Alarm"));
        return parent;
    };
    // While owner exists, both the input dialog and the message box get "behind" as parent,
    // although "active" is the active window.
    const BoxOwner owner(behind);
    QWidget* inputParent = nullptr;
    whenShown<QInputDialog>([&](QInputDialog& dialog) {
        inputParent = dialog.parentWidget();
        dialog.reject();
    });
    QtPrompter().hiddenInput(QStringLiteral("Input Password for 'Ann'"));
    EXPECT_EQ(inputParent, &behind);
    EXPECT_EQ(parentOfMessage(), &behind);
}

// A message box breaks a line wider than about half the screen, though the screen has room.
TEST(QtPrompterTest, LinesOfAMessageStayWhole)
{
    // Two lines of about 70 and 90 characters, each wider than half a common screen width.
    const QString lines[] = {
        QStringLiteral("This program is an easy to use phone dialer, address and note database."),
        QStringLiteral("The address records could not be opened; Phone.dat is kept as it was, with every record."),
    };
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        int labelHeight = 0;
        int lineHeight = 0;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            // The box's text label, found by the object name Qt gives it.
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            labelHeight = label->height();
            lineHeight = QFontMetrics(label->font()).lineSpacing();
            box.button(QMessageBox::Ok)->click();
        });
        // Two copies joined by CR LF, so the label holds exactly two lines if neither wraps.
        QtPrompter().message(line + QStringLiteral("\r\n") + line);
        EXPECT_GT(lineHeight, 0);
        // With a line spacing of 17 pixels the label must be under 51 pixels high; a wrapped copy
        // would make three lines or more.
        EXPECT_LT(labelHeight, 3 * lineHeight); // two lines, each whole
    }
}

// What an input dialog showed when it came up, before the callback changed anything.
struct InputSeen {
    QString title;
    QString label;
    QString value;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
};

TEST(QtPrompterTest, InputShowsPromptTitleAndDefaultAndReturnsTheTypedText)
{
    QtPrompter prompter;
    InputSeen seen;
    whenShown<QInputDialog>([&seen](QInputDialog& dialog) {
        // Read before setTextValue, so value is the default the prompt passed in.
        seen = {dialog.windowTitle(), dialog.labelText(), dialog.textValue(), dialog.textEchoMode()};
        dialog.setTextValue(QStringLiteral("3"));
        dialog.accept();
    });
    EXPECT_EQ(prompter.input(QStringLiteral("The present communication port is 1"), QStringLiteral("Set Comm Port"),
                             QStringLiteral("1")),
              QStringLiteral("3"));
    EXPECT_EQ(seen.title, QStringLiteral("Set Comm Port"));
    EXPECT_EQ(seen.label, QStringLiteral("The present communication port is 1"));
    EXPECT_EQ(seen.value, QStringLiteral("1"));
    EXPECT_EQ(seen.echo, QLineEdit::Normal);
}

TEST(QtPrompterTest, CancelledInputReturnsAnEmptyTextNotTheDefault)
{
    QtPrompter prompter;
    QString title;
    whenShown<QInputDialog>([&title](QInputDialog& dialog) {
        title = dialog.windowTitle();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Escape gives an empty text rather than the default "Smith"; with no title, the dialog takes
    // the application's name.
    EXPECT_EQ(prompter.input(QStringLiteral("Name to find"), {}, QStringLiteral("Smith")), QString());
    EXPECT_EQ(title, QStringLiteral("Vesmarin"));

    // Closing the window gives an empty text as well.
    whenShown<QInputDialog>([](QInputDialog& dialog) { dialog.close(); });
    EXPECT_EQ(prompter.input(QStringLiteral("Name to find"), {}, QStringLiteral("Smith")), QString());
}

TEST(QtPrompterTest, HiddenInputHidesTheTextAndStartsEmpty)
{
    QtPrompter prompter;
    InputSeen seen;
    whenShown<QInputDialog>([&seen](QInputDialog& dialog) {
        seen = {dialog.windowTitle(), dialog.labelText(), dialog.textValue(), dialog.textEchoMode()};
        QLineEdit* field = dialog.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, QStringLiteral("s3cret"));
        // Return accepts the dialog with the typed text.
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(prompter.hiddenInput(QStringLiteral("Enter the password"), QStringLiteral("Password")),
              QStringLiteral("s3cret"));
    EXPECT_EQ(seen.title, QStringLiteral("Password"));
    EXPECT_EQ(seen.label, QStringLiteral("Enter the password"));
    // The field starts empty, and its echo mode keeps what is typed from showing.
    EXPECT_TRUE(seen.value.isEmpty());
    EXPECT_EQ(seen.echo, QLineEdit::Password);
}

// A window manager cuts a title that does not fit beside the frame's buttons ("Ba…ete" for
// "BackUp Complete"). Title bars use a bold face; the frame holds an icon and three buttons,
// each at least as wide as a line of the title font.
int widthForWholeTitle(const QString& title)
{
    // The title font is made at least as large as the application font and bold, to match the face
    // a title bar is drawn in.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setPointSizeF(std::max(font.pointSizeF(), QApplication::font().pointSizeF()));
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Title width plus four line heights for the icon and three buttons: a 120-pixel title in a
    // font 16 pixels high needs 184 pixels.
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

TEST(QtPrompterTest, EveryBoxIsWideEnoughForItsWholeTitle)
{
    // Message boxes and both kinds of input dialog are measured the same way.
    enum class Kind { Message, Input, Hidden };
    struct Case {
        Kind kind;
        QString title;
        QString shownTitle;
    };
    const Case cases[] = {
        {Kind::Message, QStringLiteral("BackUp Complete"), QStringLiteral("BackUp Complete")},
        {Kind::Message, {}, QStringLiteral("Vesmarin")},
        {Kind::Input, QStringLiteral("Memo Search: Text Not Found Anywhere"),
         QStringLiteral("Memo Search: Text Not Found Anywhere")},
        {Kind::Hidden, {}, QStringLiteral("Vesmarin")},
    };
    QtPrompter prompter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownTitle.toStdString());
        int width = 0;
        if (c.kind == Kind::Message) {
            whenShown<QMessageBox>([&width](QMessageBox& box) {
                width = box.width();
                box.button(QMessageBox::Ok)->click();
            });
            // The text "OK" is short, so only the title can set the box's width.
            prompter.message(QStringLiteral("OK"), c.title);
        } else {
            whenShown<QInputDialog>([&width](QInputDialog& dialog) {
                width = dialog.width();
                // Rejecting closes the dialog once its width is read; the prompt's result is not
                // checked here.
                dialog.reject();
            });
            if (c.kind == Kind::Input)
                prompter.input(QStringLiteral("Find"), c.title);
            else
                prompter.hiddenInput(QStringLiteral("Pw"), c.title);
        }
        // The box must be at least as wide as the whole title needs, including the application's
        // name when no title is given.
        EXPECT_GE(width, widthForWholeTitle(c.shownTitle));
    }
}

} // namespace
} // namespace ves
