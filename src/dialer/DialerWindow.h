#pragma once

#include "dialer/CallCost.h"
#include "shell/frame/ProgramWindow.h"
#include "shell/frame/WindowId.h"
#include "shell/settings/DialingSettings.h"
#include "shell/widgets/Entries.h"
#include "store/RecordFile.h"
#include "store/Records.h"
#include "store/StoreResult.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace Ui {
class DialerWindow;
}

namespace ves {

class ModemDialer;
class PhoneProgramDial;
class StoredRows;
class UserSelector;

// The phone dialer ("Phone Dialer"): lists in its grid the phone records that the user in
// the user box may see, copies the chosen row into the boxes at the bottom, dials the number
// through the modem or hands it to the desktop's phone program, times and prices the call and
// logs it. Sorts, copies, pastes and prints
// the phone records. Reloads itself, with the user "All", each time it becomes the active
// program window.
class DialerWindow : public ProgramWindow {
    Q_OBJECT
public:
    // `showWindow` shows another program window (users book, address records, memos, phone log).
    DialerWindow(Platform& platform, std::function<void(WindowId)> showWindow, QWidget* parent = nullptr);
    ~DialerWindow() override;

    // Closes every record file of the program, opens Book.dat and Phone.dat, fills the user
    // box and the grid for "All".
    void load() override;
    // Loads again; not when the window was loaded for the showing that activates it.
    void activationStep() override;
    // A dial waiting for the modem stops at once: the modem is hung up, nothing is logged.
    void programEnding() override;

    // gridfill: lists the records for the user box's text, selects the last listed row and
    // copies it into the boxes.
    void gridfill();
    // Fillboxes: copies the grid's selectedRow() into the boxes.
    void Fillboxes();
    // DialB: checks and dials the number in the number box.
    void DialB();

private:
    void setUpPictures();
    void nameSeparators();
    void connectCommands();
    void connectDialer();

    // Closes every record file of the program, empties the grid and runs the load steps.
    void reload();
    void loadSteps();
    // Opens Book.dat and Phone.dat and counts them; gives what kept Book.dat from being read.
    StoreStatus openFiles();
    // Hands the phone records as stored to `visit`, in pieces of whole records, and counts them.
    // A failing read is tried once more on freshly opened files; `start` runs before each try.
    StoreStatus readPhoneFile(const std::function<void()>& start,
                              const std::function<void(QByteArrayView records)>& visit);
    void reportFailure(const QString& what, const StoreError& error);
    // After another program changed Phone.dat: counts it and lists it again; the boxes at the
    // bottom keep what the user typed or chose.
    void readPhoneAgain();

    // Row selection on the grid's reports.
    void takeGridChoice(bool adjusting);

    // Commands
    void dial();
    void hangUp();
    void startTimer();
    void stopTimer();
    void enterRate();
    void sortRecords();
    void copyFromGrid();
    void pasteNumber();
    void printRecords();
    void chooseDialMode(bool pulse);
    void chooseDialingWay(DialingWay way);
    void editDialingRules();
    void changePort();
    void exitWindow();
    void showBasicHelp();

    // The tick: the dial guard first, then the call's duration and cost.
    void tick();
    void showDialMode();
    void showDialingWay();
    bool dialsThroughPhoneProgram();
    void showCallDisplay(const callcost::CallDisplay& display);
    void logCall(const QString& number);
    void reportLogFailure();
    RatePeriod ratePeriod() const;

    std::unique_ptr<Ui::DialerWindow> m_ui;
    std::function<void(WindowId)> m_showWindow;
    RecordFile m_book;
    RecordFile m_phone;
    std::unique_ptr<UserSelector> m_users;
    std::shared_ptr<StoredRows> m_listedRows; // the grid's rows, listed last
    std::unique_ptr<ModemDialer> m_dialer;
    std::unique_ptr<PhoneProgramDial> m_phoneDial;
    RateEntry m_rateEntry;
    CallTimer m_callTimer;
    QTimer* m_tickTimer = nullptr;
    int m_userCount = 0;  // UserCount
    int m_phoneCount = 0; // PhoneCount
    bool m_ticking = false;
    std::optional<StoreError> m_logFailure; // the last call's log write, told after the hang-up
};

} // namespace ves
