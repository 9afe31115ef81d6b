#pragma once

#include "shell/ProgramWindow.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <memory>

namespace Ui {
class UsersBook;
}

namespace ves {

class AddressBoxes;
class RecordScrollBar;

// The users book (caption "Users Information Book"): the people who share the program, one
// UserRecord each in Book.dat. Shows one user at a time and is idle, viewing or adding a user;
// the captions of makeOrSaveButton and viewOrStopButton tell which.
class UsersBook : public ProgramWindow {
    Q_OBJECT
public:
    explicit UsersBook(Platform& platform, QWidget* parent = nullptr);
    ~UsersBook() override;

    // Opens Book.dat, counts the users and goes idle.
    void load() override;

protected:
    // The close control drops an add in progress unsaved and leaves every file open.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Mode { Idle, Viewing, Adding };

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
    void setMode(Mode mode);
    bool lacksNameAndAddress() const;
    UserRecord recordFromBoxes() const;

    // Book.dat before a read or write: reopened and recounted after another window closed it.
    bool bookReady();
    bool shownUserStillStored();
    void reportFailure(const QString& what, const StoreError& error);

    std::unique_ptr<Ui::UsersBook> m_ui;
    RecordFile m_book;
    std::unique_ptr<AddressBoxes> m_boxes;
    RecordScrollBar* m_scrollBar = nullptr;   // owned by recordScrollBar

    Mode m_mode = Mode::Idle;
    int m_userCount = 0;          // users in Book.dat
    int m_currentUser = 0;        // record number on show; while adding, the one the new user gets
    UserRecord m_currentRecord;   // the user on show as stored, or the one being added
};

} // namespace ves
