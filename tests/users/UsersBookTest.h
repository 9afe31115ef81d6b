#pragma once

#include "WindowTest.h"
#include "users/UsersBookWindow.h"

#include <QByteArray>
#include <QScrollBar>
#include <QString>

#include <initializer_list>
#include <memory>

namespace ves::test {

// A user as Book.dat should hold him; fields left out are blank.
struct StoredUser {
    QString name = {};
    QString phone = {};
    QString address = {};
    QString city = {};
    QString country = {};
    QString password = {};
};

// The 135 bytes of a user record, built here by hand (not through the store's encoder).
QByteArray stored(const StoredUser& user);
QByteArray stored(std::initializer_list<StoredUser> users);

inline const QString IdleText = QStringLiteral("Click 'Make...' or 'View..' to Begin");
inline const QString NoNumberText = QStringLiteral("Click here to enter phone number");

// The users book on the offscreen platform, in a fresh working folder.
class UsersBookTest : public WindowTest {
protected:
    void TearDown() override;

    void openBook();
    void seed(std::initializer_list<StoredUser> users) { writeFile(QStringLiteral("Book.dat"), stored(users)); }
    QByteArray bookBytes() const { return fileBytes(QStringLiteral("Book.dat")); }

    // Starts viewing and moves the scroll bar to user n, as the user would.
    void view(int n = 1);
    QScrollBar* scrollBar() { return child<QScrollBar>(w(), QStringLiteral("recordScrollBar")); }
    // The mode captions, the phone label and the status line at once.
    QString modeCaptions() { return textOf(w(), "makeOrSaveButton") + u'|' + textOf(w(), "viewOrStopButton"); }
    QString status() { return textOf(w(), "statusLabel"); }
    QString phoneLabel() { return textOf(w(), "phoneLabel"); }
    QString shownName() { return textOf(w(), "nameEdit"); }

    void expectNumberEntry(const QString& answer)
    {
        prompter.expectInput(QStringLiteral("Enter New Number"), ApplicationTitle, QString(), answer);
    }
    // Types a new user into the boxes (a number through the phone label) and saves him.
    void addUser(const QString& name, const QString& address, const QString& phone);

    QWidget* w() { return window.get(); }

    std::unique_ptr<UsersBookWindow> window;
};

} // namespace ves::test
