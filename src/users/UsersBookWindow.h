#pragma once

#include "shell/frame/ProgramWindow.h"
#include "shell/widgets/WindowMode.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <memory>

namespace Ui {
class UsersBookWindow;
}

namespace ves {

class AddressBoxes;
class RecordScrollBar;

// The users book (caption "Users Information Book"): the people who share the program, one
// UserRecord each in Book.dat. Shows one user at a time and is idle, viewing or adding a user;
// the captions of makeOrSaveButton and viewOrStopButton tell which.
class UsersBookWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit UsersBookWindow(Platform& platform, QWidget* parent = nullptr);
    ~UsersBookWindow() override;

    // Opens Book.dat, counts the users and goes idle.
    void load() override;

protected:
    // The close control drops an add in progress unsaved and leaves every file open.
    void closeEvent(QCloseEvent* event) override;

private:
    using Mode = WindowMode::Mode;

    void connectCommands();
    void setUpPictures();

    // Commands
    void makeOrSaveUser();
    void viewOrStopView();
    void updateUser();
    void deleteUser();
    void sortUsers();
    void findUsers();
    void undoChanges();
    void setPassword();
    // The server account of the user on show, once his password is given; the household's.
    void setServerAccount();
    void setHouseholdSync();
    void copyAddress();
    void printAllUsers();
    void exitBook();
    void showBasicHelp();
    void scrollBarMoved(int value);

    // Steps shared by the commands
    void startAdd();
    // Stores the user being added. False when the write failed: the add then goes on, so
    // that nothing typed is lost.
    bool saveNewUser();
    // Saves an add in progress first; false when it could not be saved.
    bool finishAdd();
    void startViewing();
    void enterIdle();
    bool showCurrentUser();
    void showUserPosition();
    bool lacksNameAndAddress() const;
    // Asks the password of a protected user whose name the boxes hold (user `except` left out,
    // 0 for none); false when it was not given.
    bool admitsNamesake(int except, const QString& notDone);
    UserRecord recordFromBoxes() const;

    // Book.dat before a read or write: reopened and recounted after another window closed it.
    // A change passes what it tells when it is refused (`refused`): when another program
    // replaced the file, the window reads it again, says so and the change stops.
    bool bookReady(const QString& refused = {});
    bool shownUserStillStored();
    // The user on show, found where he is stored now (the count is fresh); the boxes keep what
    // the user typed. When he is no longer stored, the user now at his place is shown instead
    // (Gone), or, during an update, what was typed stays as a new user to save (KeptAsNew); a
    // failed read is told (Failed).
    enum class Followed { Found, Gone, KeptAsNew, Failed };
    Followed followShownUser();
    // The user being changed is no longer stored: the boxes keep what was typed, as a new user
    // that Finished/Save adds.
    void keepTypedAsNewUser();
    // After another program changed Book.dat: counts it again; an add goes on at its end, the
    // user on show is followed.
    void readBookAgain();
    void reportFailure(const QString& what, const StoreError& error);
    // A refused change: told once, after Book.dat was read again where another program changed it.
    void reportRefused(const QString& what, const StoreError& error);

    std::unique_ptr<Ui::UsersBookWindow> m_ui;
    RecordFile m_book;
    std::unique_ptr<AddressBoxes> m_boxes;
    RecordScrollBar* m_scrollBar = nullptr; // owned by recordScrollBar

    WindowMode m_mode;
    int m_userCount = 0;        // users in Book.dat
    int m_currentUser = 0;      // record number on show; while adding, the one the new user gets
    UserRecord m_currentRecord; // the user on show as stored, or the one being added
    QByteArray m_shownBytes;    // the user on show as Book.dat held him: what an update expects
    bool m_updating = false;    // an update runs: a user gone meanwhile leaves the boxes as typed
};

} // namespace ves
