#pragma once

#include "memos/AlarmClock.h"
#include "memos/MemoPrintout.h"
#include "memos/MemoPrompts.h"
#include "shell/frame/ProgramWindow.h"
#include "shell/widgets/WindowMode.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class MemoWindow;
}

namespace ves {

class MemoClipboard;
class MemoTextBox;
class RecordScrollBar;
class UserSelector;

// The memo board (object name "NotePad", caption "Scribbet"): one MemoRecord each in Memos.dat,
// addressed to one user or to "All". The window is idle, viewing the memos of the user chosen
// in the user box (behind his password), or adding a new memo; the captions of makeOrSaveButton and
// viewOrStopButton tell which. While it is open, its alarm clock (AlarmClock) tells it the memos
// whose alarm is due, and it shows them. Reloads itself, idle with the user "All", each time it
// becomes the active program window.
// MemoWindow.cpp holds the form, load, activation and the modes; MemoWindowList.cpp the list,
// delete and find; MemoWindowEntry.cpp new memos and updates; MemoWindowAlarms.cpp the alarm
// table, the Alarm command and the display of an alarm; MemoWindowFiles.cpp the file access;
// MemoWindowPrinting.cpp printing.
class MemoWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit MemoWindow(Platform& platform, QWidget* parent = nullptr);
    ~MemoWindow() override;

    // Opens Book.dat and Memos.dat, fills the user box, reads the alarms and goes idle; a memo
    // being entered is saved first. Starts the alarm timer.
    void load() override;
    // Closes every record file of the program and loads again. A memo being entered is saved
    // for the addressee chosen before.
    void activationStep() override;

public slots:
    // A tick of the alarm clock's timer, now (AlarmClock::tick).
    void alarmTick();

protected:
    // The close control ends the window: the timer stops and a memo being entered is dropped.
    void closeEvent(QCloseEvent* event) override;

private:
    using Mode = WindowMode::Mode;
    enum class Saved { Written, Refused, Failed };

    void connectCommands();
    void setUpPictures();
    void setUpAlarmClock();

    // Commands
    void makeOrFinishMemo();
    void viewOrStopView();
    void updateMemo();
    void deleteMemo();
    void findMemos();
    void attachAlarm();
    void printCopies();
    void printOnce();
    void printPicture();
    void cutText();
    void copyMemo();
    void pasteText();
    void exitWindow();
    void showBasicHelp();
    void scrollBarMoved(int value);
    // File > Synchronize with the server, for the addressee in the box and All; Memos.dat and
    // its alarms are read again after it.
    void synchronize();

    // Loading
    void openBook();
    void openMemos();
    // False when the alarms could not be read (reported).
    bool buildAlarmTable();
    // The activation step right after the load: the files closed and opened again, true when
    // they still hold as many records as the load counted.
    bool reopenAsLoaded();

    // The window's own steps
    void startViewing();
    void stopViewing();
    void startNewMemo();
    // Saves a memo being entered; false when it could not be written, and it stays in the window.
    bool finishNewMemo();
    Saved saveNewMemo();
    bool updateCurrentMemo();
    void buildMemoList();
    // m_memoList afresh for the user in the box, without showing a memo; false when the
    // addressees could not be read (reported).
    bool listMemos();
    // False when the memo could not be read (reported; the window is then idle).
    bool showCurrentMemo();
    void showMemoPosition();
    void setMode(Mode mode);
    void showInstructions();

    // The alarm display for record n, when the alarm clock finds it due.
    AlarmClock::Shown showAlarm(int recordNumber, std::optional<StoreError>& failure);
    // Tells the desktop that the alarm of `memo` rings; clicking the notice brings this window
    // to the front.
    void notifyAlarm(const MemoRecord& memo, const QString& addressee);
    // A failed read of showAlarm(): Failed with the error; Stopped once told where another
    // program changed Memos.dat.
    AlarmClock::Shown alarmNotShown(const StoreError& error, std::optional<StoreError>& failure);

    QString userText() const;
    // Whom a memo being entered is for: the user box, or the addressee an activation remembered.
    QString addressee() const;
    MemoPage pageOnShow() const;

    // Memos.dat before a read or write: reopened, counted again and its alarms read again after
    // another window closed it. When another program replaced it, the same is done and the
    // error's kind is ChangedElsewhere: the caller tells it (reportFailure) and stops.
    StoreStatus memosReady();
    // After another program changed Memos.dat: counts it, reads its alarms and, while viewing,
    // the list again; the memo on show is followed to where it is stored now, and the boxes keep
    // what the user typed. A memo no longer stored gives way to the one now at its place, or,
    // during an update, leaves what was typed as a new memo to save (keepTypedAsNewMemo).
    void readMemosAgain();
    void followShownMemo();
    void keepTypedAsNewMemo();
    // Both files before the alarm display: a reopened users book fills the user box afresh.
    StoreStatus filesReady();
    StoreResult<QByteArray> readStoredMemo(int recordNumber);
    StoreResult<MemoRecord> readMemo(int recordNumber);
    // The stored records of the memos of m_memoList back to back, in its order; nothing when
    // they could not be read (reported).
    std::optional<QByteArray> readListedMemos();
    // One field of records 1 to m_memoCount (RecordFile::readField(); the whole records for
    // offset 0 and the record length); nothing when it could not be read (reported).
    std::optional<QByteArray> readMemoField(int offset, int width);
    // AlarmTable afresh from the alarm fields of every record in Memos.dat.
    StoreStatus rebuildAlarmTable();
    // Tells a failure once; where another program changed Memos.dat, after reading it again.
    void reportFailure(const QString& what, const StoreError& error);
    void reportNotPrinted();

    std::unique_ptr<Ui::MemoWindow> m_ui;
    MemoPrompts m_prompts;
    RecordFile m_book;
    RecordFile m_memos;
    std::unique_ptr<UserSelector> m_users;
    std::unique_ptr<MemoTextBox> m_textBox;
    std::unique_ptr<MemoClipboard> m_clipboard;
    RecordScrollBar* m_scrollBar = nullptr; // owned by recordScrollBar
    AlarmClock* m_alarmClock = nullptr;     // a child of the window

    WindowMode m_mode;
    int m_memoCount = 0;         // records in Memos.dat
    int m_userCount = 0;         // users in Book.dat
    std::vector<int> m_memoList; // record numbers visible to the chosen user, in file order
    int m_listPos = 0;           // place in m_memoList from 1; 0 when it is empty
    int m_newMemos = 0;          // memos begun since the load or since viewing last started
    QString m_altime;            // the alarm of the memo on show or being entered
    QString m_aldate;
    MemoRecord m_currentMemo;                     // the memo on show as last read
    QByteArray m_shownStored;                     // the memo on show as Memos.dat held it: what an update expects
    bool m_updating = false;                      // an update runs: a memo gone meanwhile leaves the boxes as typed
    std::optional<QString> m_rememberedAddressee; // the user box's text an activation found while adding

    bool m_freshlyLoaded = false; // loaded, and nothing happened since
    bool m_loading = false;       // the load fills the user box: its changes are no choices
};

} // namespace ves
