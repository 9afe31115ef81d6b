#pragma once

#include "addresses/Envelope.h"
#include "shell/frame/ProgramWindow.h"
#include "shell/frame/WindowId.h"
#include "shell/widgets/WindowMode.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class AddressWindow;
}

namespace ves {

class AddressBoxes;
class ContactCommands;
class RateFields;
class RecordScrollBar;
class UserSelector;

// The address and phone records window ("Addresses/Phone Records"): one PhoneRecord each in
// Phone.dat, owned by one user or shared by "All". Shows, one at a time, the records that the user chosen in the
// user box may see, and is idle, viewing or adding a record; the captions of makeOrSaveButton and
// viewOrStopButton tell which. Reloads itself, idle with the user "All", each time it becomes the
// active program window.
// AddressWindow.cpp holds the modes and what the window shows, AddressWindowEditing.cpp the
// add, update and undo, AddressWindowCommands.cpp delete, sort, find, printing, the envelope
// and the copy.
class AddressWindow : public ProgramWindow {
    Q_OBJECT
public:
    // `showWindow` shows another program window ("Change User Info" shows the users book).
    AddressWindow(Platform& platform, std::function<void(WindowId)> showWindow, QWidget* parent = nullptr);
    ~AddressWindow() override;

    // Opens Book.dat and Phone.dat, fills the user box and goes idle; an add in progress is
    // saved first.
    void load() override;
    // Closes every record file of the program and loads again; not when the window was loaded
    // for the showing that activates it. An add in progress is saved for the user chosen
    // before the reload.
    void activationStep() override;

protected:
    // The close control ends the window without saving an add in progress.
    void closeEvent(QCloseEvent* event) override;

private:
    using Mode = WindowMode::Mode;

    void connectCommands();
    void setUpPictures();
    void nameSeparators();

    // Commands. Each one that acts for the user in the box lets the gate admit him first: a
    // name chosen while the window ignores the box has not been asked about.
    void makeOrSaveRecord();
    void viewOrStopView();
    void updateRecord();
    void deleteRecord();
    void sortRecords();
    void findRecords();
    void undoChanges();
    void printUsersRecords();
    // Opens the envelope window, blocking, with the addresses filled in; reloads when it closes.
    void printEnvelope();
    void copyAddress();
    // The contacts import and export (ContactCommands) act for this user: an add in progress is
    // saved first and the gate admits him, or nothing happens.
    std::optional<QString> userForContacts();
    // File > Synchronize with the server, for the same user; Phone.dat is read again after it.
    void synchronize();
    // Another command rewrote Phone.dat: count again, and list it when viewing.
    void phoneFileRewritten();
    void exitWindow();
    void showBasicHelp();
    void scrollBarMoved(int value);

    // The window's own steps
    void openFiles();
    // The load without its stop-viewing step: an add in progress goes on.
    void openFilesAndListUsers();
    void startViewing();
    void stopViewing();
    void startAdd();
    // Saves an add in progress; false when the write failed and the add goes on, so that
    // nothing typed is lost.
    bool finishAdd();
    // False when the add goes on: the write failed (reported), or the gate refused the user in
    // the box (the box then reads "All"). A record refused for lack of a name and an address
    // counts as done.
    bool saveNewRecord();
    // The steps after an add was saved or cancelled (Undo, Delete): the window is idle.
    void leaveAdd();
    // True when the record was written.
    bool updateCurrentRecord();
    // Lists the records of the chosen user and shows the last one.
    void buildRecordList();
    // Makes m_recordList anew from the file, showing nothing.
    void listRecords();
    // False when the record could not be read (reported; the window is then idle).
    bool showCurrentRecord();
    void showRecordPosition();
    bool lacksNameAndAddress() const;
    PhoneRecord recordFromWindow(const QString& owner) const;
    QString userText() const;
    // The return address of the chosen user and the mailing address of the boxes.
    EnvelopeAddresses envelopeAddresses();

    // The records 1 to PhoneCount as stored.
    std::optional<std::vector<PhoneRecord>> readPhoneRecords();
    // One field (RecordFile::readField) of the records 1 to PhoneCount, back to back.
    std::optional<QByteArray> readPhoneField(int offset, int width);
    // Hands the records 1 to PhoneCount as stored to `visit` in pieces of whole records
    // (RecordFile::readInPieces). False when they could not be read (reported).
    bool readPhoneInPieces(const std::function<void(QByteArrayView records)>& visit);
    // Reads Phone.dat again after another program changed it: counts it, and while viewing
    // lists it anew and follows the record on show to where it is now (the boxes keep what was
    // typed), or shows the record now at its place when it is gone; during an update, a record
    // gone leaves what was typed as a new record to save (keepTypedAsNewRecord). An add keeps
    // its boxes.
    void readPhoneAgain();
    void keepTypedAsNewRecord();
    // Tells what failed; a change refused because another program changed Phone.dat reads it
    // again first (readPhoneAgain).
    void reportFailure(const QString& what, const StoreError& error);

    std::unique_ptr<Ui::AddressWindow> m_ui;
    std::function<void(WindowId)> m_showWindow;
    RecordFile m_book;
    RecordFile m_phone;
    std::unique_ptr<UserSelector> m_users;
    std::unique_ptr<AddressBoxes> m_boxes;
    RecordScrollBar* m_scrollBar = nullptr; // owned by recordScrollBar
    std::unique_ptr<RateFields> m_rate;
    std::unique_ptr<ContactCommands> m_contacts;

    WindowMode m_mode;
    int m_phoneCount = 0;                     // records in Phone.dat
    int m_userCount = 0;                      // users in Book.dat
    std::vector<int> m_recordList;            // record numbers visible to the chosen user, in file order
    int m_listPos = 0;                        // position in m_recordList from 1; 0 when it is empty
    PhoneRecord m_currentRecord;              // the record at m_listPos as last read
    QByteArray m_shownStored;                 // that record as Phone.dat held it: what an update or delete expects
    bool m_updating = false;                  // an update runs: a record gone meanwhile leaves the boxes as typed
    std::optional<QString> m_rememberedOwner; // the user box's text an activation found during an add
};

} // namespace ves
