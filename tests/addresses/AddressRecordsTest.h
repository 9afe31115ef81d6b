#pragma once

#include "WindowTest.h"
#include "addresses/AddressWindow.h"
#include "shell/frame/WindowId.h"

#include <QByteArray>
#include <QScrollBar>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace ves::test {

// An address record as Phone.dat should hold it; fields left out are blank, except the rate,
// its period and the owner, which default to what a new record gets.
struct StoredPhone {
    QString name{};
    QString phone{};
    QString address{};
    QString owner = QStringLiteral("All");
    QString city{};
    QString country{};
    QString rate = QStringLiteral("0.10");
    QString period = QStringLiteral("0");
};

// The 160 bytes of an address record, built here by hand (not through the store's encoder);
// characters are taken as Latin-1, which Windows-1252 shares outside 0x80..0x9F.
QByteArray stored(const StoredPhone& record);
QByteArray stored(std::initializer_list<StoredPhone> records);

struct StoredUser {
    QString name{};
    QString password{};
    QString phone{};
    QString address{};
    QString city{};
    QString country{};
};
QByteArray storedUsers(std::initializer_list<StoredUser> users);

inline const QString IdleText = QStringLiteral("Click 'Make...' or 'View..' to Begin");
inline const QString NoNumberText = QStringLiteral("Click here to enter phone number");
inline const QString NoRecordsText = QStringLiteral("No Address/Phone Records");
inline const QString InsufficientText =
    QStringLiteral("Insufficient information in the present record, it will not be saved");

// The address records window on the offscreen platform, in a fresh working folder.
class AddressRecordsTest : public WindowTest {
protected:
    void TearDown() override;

    void seed(std::initializer_list<StoredPhone> records) { writeFile(QStringLiteral("Phone.dat"), stored(records)); }
    void seedUsers(std::initializer_list<StoredUser> users)
    {
        writeFile(QStringLiteral("Book.dat"), storedUsers(users));
    }
    QByteArray phoneBytes() const { return fileBytes(QStringLiteral("Phone.dat")); }

    // Creates, loads and shows the window, and runs its activation step as the registry would.
    void openWindow();
    // Starts viewing (the user box goes back to "All").
    void view() { click(w(), "viewOrStopButton"); }
    // Picks the user of that trimmed name from the user box's list.
    void pick(const QString& user);
    // Moves the scroll bar to list position n, as the user would.
    void moveTo(int n) { scrollBar()->setValue(n); }
    // Starts an add, types a name and an address and enters a number through the phone label.
    void startAdd(const QString& name, const QString& address, const QString& phone);

    void expectNumberEntry(const QString& defaultText, const QString& answer)
    {
        prompter.expectInput(QStringLiteral("Enter New Number"), QStringLiteral("Phone Number"), defaultText, answer);
    }

    QScrollBar* scrollBar() { return child<QScrollBar>(w(), QStringLiteral("recordScrollBar")); }
    QString scrollRange()
    {
        return QStringLiteral("%1..%2 at %3")
            .arg(scrollBar()->minimum())
            .arg(scrollBar()->maximum())
            .arg(scrollBar()->value());
    }
    QString modeCaptions() { return textOf(w(), "makeOrSaveButton") + u'|' + textOf(w(), "viewOrStopButton"); }
    QString status() { return textOf(w(), "statusLabel"); }
    QString phoneLabel() { return textOf(w(), "phoneLabel"); }
    QString shownName() { return textOf(w(), "nameEdit"); }
    QString user() { return textOf(w(), "userBox"); }

    QWidget* w() { return window.get(); }

    inline static const QString Idle = QStringLiteral("Make New Record|View Address/Phone Records");
    inline static const QString Viewing = QStringLiteral("Make New Record|Stop View");
    inline static const QString Adding = QStringLiteral("Finished/Save|View Address/Phone Records");

    std::vector<WindowId> shownWindows;
    std::unique_ptr<AddressWindow> window;
};

} // namespace ves::test
