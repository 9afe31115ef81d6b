/*
 * Builds memo window tests: the fixture writes Memos.dat and Book.dat as fixed-width Latin-1
 * records, opens the window through openWindow, drives it by clicking and typing into children
 * found by object name, then reads results back from the same children and from the files. Memo
 * records are 1080 bytes and user records 135, and memoOnDisk reads at the same offsets that
 * stored writes. openWindow runs load, so files seeded before it are in place when the window
 * loads. The expect helpers queue the exact prompter texts a test anticipates, and TearDown
 * destroys the window before the base fixture tears down.
 */
#pragma once

// The memo window "NotePad" on the offscreen platform: the fixture its tests share, and memos and
// users as the files store them.
#include "WindowTest.h"
#include "memos/MemoWindow.h"
#include "store/RecordFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <initializer_list>
#include <memory>
#include <unistd.h>

namespace ves::test {

inline const QString CrLf = QStringLiteral("\r\n");
inline const QString Instructions =
    QStringLiteral("Click 'Make New Memo' to leave a memo.\nClick 'View Memos' to view existing memos.");
inline const QString InsufficientMemo =
    QStringLiteral("Insufficient information in the present Memo, it will not be saved");
// Expected results of captions(): the make/save button's text, a bar, then the view/stop button's
// text, one constant for each mode the tests check.
inline const QString Idle = QStringLiteral("Make New Memo|View Memos");
inline const QString Viewing = QStringLiteral("Make New Memo|Stop View");
inline const QString Adding = QStringLiteral("Finished/Save|View Memos");

// A memo as Memos.dat holds it; fields left out are blank.
struct StoredMemo {
    // Defaults let a test give only the fields it cares about: the addressee is All and the stamp
    // is a fixed written moment.
    QString to = QStringLiteral("All");
    QString text{};
    QString from{};
    QString stamp = QStringLiteral("12/13/96 8:00:00 AM");
    QString alarmTime{};
    QString alarmDate{};
};

// The 1080 bytes of a memo, built here by hand; characters taken as Latin-1.
inline QByteArray stored(const StoredMemo& memo)
{
    // leftJustified with truncation pads short values with blanks and cuts long ones, so each
    // field keeps its exact width.
    const auto field = [](const QString& value, int width) { return value.toLatin1().leftJustified(width, ' ', true); };
    // Offsets that follow: to 0-24, from 25-49, stamp 50-79, text 80-1019, alarm time 1020-1049,
    // alarm date 1050-1079; 25+25+30+940+30+30 gives 1080.
    return field(memo.to, 25) + field(memo.from, 25) + field(memo.stamp, 30) + field(memo.text, 940)
        + field(memo.alarmTime, 30) + field(memo.alarmDate, 30);
}

// A user entry for Book.dat; only the name and the password are written.
struct StoredUser {
    QString name;
    QString password{};
};

inline QByteArray storedUser(const StoredUser& user)
{
    const auto field = [](const QString& value, int width) { return value.toLatin1().leftJustified(width, ' ', true); };
    // 25 bytes of name, 100 blanks for the fields between, then 10 bytes of password: 135 bytes
    // per user.
    return field(user.name, 25) + QByteArray(25 + 25 + 30 + 20, ' ') + field(user.password, 10);
}

// Fields of record n (from 1) of Memos.dat as stored, trimmed.
struct MemoOnDisk {
    // Trimming removes the blank padding, so a value written with its own leading or trailing
    // blanks reads back without them.
    QString to, from, stamp, text, alarmTime, alarmDate;
};

// A printer that also notes how the window looked when its image was taken.
class SnapshotPrinter : public RecordingPrinter {
public:
    // Records where and whether named children appear at the moment of printing, then prints as
    // the base does. Each listed name must exist as a child, because the findChild result is used
    // directly.
    bool printWindowImage(QWidget& window) override
    {
        for (const char* name :
             {"memoToCaption", "userBox", "fromAboutCaption", "fromAboutEdit", "timeAndDateLabel", "memoTextEdit"})
            places[QString::fromLatin1(name)] = window.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
        for (const char* name :
             {"deleteButton", "updateButton", "exitButton", "helpButton", "printButton", "findButton", "alarmButton",
              "statusLabel", "pictureRowCaption", "alarmLabel", "makeOrSaveButton", "viewOrStopButton",
              "recordScrollBar", "memoToCaption", "memoTextEdit"})
            shown[QString::fromLatin1(name)] = window.findChild<QWidget*>(QString::fromLatin1(name))->isVisible();
        return RecordingPrinter::printWindowImage(window);
    }
    // Keyed by object name; each print overwrites the entries, so they describe the most recent
    // image.
    QHash<QString, QRect> places;
    QHash<QString, bool> shown;
};

class MemoWindowTest : public WindowTest {
protected:
    // The window goes first, while the base fixture's members it was built with still exist.
    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    // Records are joined in list order; an empty list writes a file of zero bytes.
    void seed(std::initializer_list<StoredMemo> memos)
    {
        QByteArray bytes;
        for (const StoredMemo& memo : memos)
            bytes += stored(memo);
        writeFile(QStringLiteral("Memos.dat"), bytes);
    }
    void seedUsers(std::initializer_list<StoredUser> users)
    {
        QByteArray bytes;
        for (const StoredUser& user : users)
            bytes += storedUser(user);
        writeFile(QStringLiteral("Book.dat"), bytes);
    }

    // Creates, loads and shows the window, and runs its activation step as the registry would.
    void openWindow(Platform& with)
    {
        // Construction, load, show, then the activation step, in that order.
        window = std::make_unique<MemoWindow>(with);
        window->load();
        window->show();
        window->activationStep();
    }
    void openWindow() { openWindow(platform); }

    QWidget* w() { return window.get(); }
    void view() { click(w(), "viewOrStopButton"); }
    void newMemo() { click(w(), "makeOrSaveButton"); }
    // Replaces the user box's text by typing it key by key (the emptied box asks nothing).
    void typeUser(const QString& text)
    {
        // Clearing first makes the typed keys replace the old name rather than add to it.
        child<QComboBox>(w(), "userBox")->lineEdit()->clear();
        typeInto(w(), "userBox", text);
    }
    // Sets the text directly, with no key events, unlike typeUser.
    void setMemoText(const QString& text) { textEdit()->setPlainText(text); }
    void moveTo(int place) { scrollBar()->setValue(place); }

    QPlainTextEdit* textEdit() { return child<QPlainTextEdit>(w(), "memoTextEdit"); }
    QScrollBar* scrollBar() { return child<QScrollBar>(w(), "recordScrollBar"); }
    // For a window at rest this returns the Idle text.
    QString captions() { return textOf(w(), "makeOrSaveButton") + u'|' + textOf(w(), "viewOrStopButton"); }
    QString status() { return textOf(w(), "statusLabel"); }
    QString memoText() { return textOf(w(), "memoTextEdit"); }
    QString user() { return textOf(w(), "userBox"); }
    QString scrollRange()
    {
        // Reads like "1..3 at 2": minimum, maximum, then current value.
        return QStringLiteral("%1..%2 at %3")
            .arg(scrollBar()->minimum())
            .arg(scrollBar()->maximum())
            .arg(scrollBar()->value());
    }

    // Counts whole records only: 2200 bytes gives 2.
    int memoCount() const { return static_cast<int>(fileBytes(QStringLiteral("Memos.dat")).size() / 1080); }
    MemoOnDisk memoOnDisk(int n) const
    {
        // n counts from 1, so n = 2 takes bytes 1080 to 2159; past the end mid yields fewer or no
        // bytes and the fields come back empty.
        const QByteArray record = fileBytes(QStringLiteral("Memos.dat")).mid((n - 1) * 1080, 1080);
        const auto field = [&](int at, int width) { return QString::fromLatin1(record.mid(at, width)).trimmed(); };
        return {field(0, 25), field(25, 25), field(50, 30), field(80, 940), field(1020, 30), field(1050, 30)};
    }
    QStringList textsOnDisk() const
    {
        QStringList texts;
        for (int n = 1; n <= memoCount(); ++n)
            texts << memoOnDisk(n).text;
        return texts;
    }

    void expectPassword(const QString& typed, const QString& answer)
    {
        // The prompt quotes exactly what was typed: "Bob" expects "Input Password for 'Bob'".
        prompter.expectHiddenInput(QStringLiteral("Input Password for '") + typed + u'\'', ApplicationTitle, answer);
    }
    void expectAnnouncement(const QString& addressee)
    {
        // For addressee All the message is "There is an Alarm Memo for All!".
        prompter.expectMessage(QStringLiteral("There is an Alarm Memo for ") + addressee + u'!',
                               QStringLiteral("Incoming Alarm Memo!"));
    }
    void expectDisplayed()
    {
        prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                               QStringLiteral("Alarm Memo Displayed!"));
    }

    std::unique_ptr<MemoWindow> window;
};

} // namespace ves::test
