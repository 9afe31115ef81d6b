#pragma once

#include "shell/frame/ProgramWindow.h"
#include "shell/widgets/PhoneGrid.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class PhoneLogWindow;
}

namespace ves {

class StoredRows;
class UserSelector;

// The phone log ("Phone Log"): the calls that the dialer logged in Log.dat, listed in
// a grid for the user chosen in the user box, oldest first with the newest selected. A call
// can be copied, deleted (together with every call of the same date and time) and the
// user's log printed. Reloads itself, with the user "All", each time it becomes the active
// program window.
class PhoneLogWindow : public ProgramWindow {
    Q_OBJECT
public:
    explicit PhoneLogWindow(Platform& platform, QWidget* parent = nullptr);
    ~PhoneLogWindow() override;

    // Closes every record file of the program, opens Log.dat and Book.dat, sets up the grid
    // and fills the user box, which lists the calls of "All".
    void load() override;
    // Loads again; not when the window was loaded for the showing that activates it.
    void activationStep() override;

protected:
    // However the window is closed, every record file of the program is closed with it.
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpPictures();
    void nameSeparators();
    void connectCommands();

    // Commands
    void deleteSelectedCall();
    void copyCurrentRow();
    void printLogOnce();
    void printLogCopies();
    // Writes the calls listed for the user in the box to a CSV file the user names.
    void exportListedCalls();
    void showBasicHelp();

    // Rebuilds the grid for the user in the user box and selects the newest call.
    void loggridfill();
    void reload();
    void takeChoice(PhoneGrid::Report report);
    void openFiles();
    // After another program changed Log.dat: counts it and lists it again.
    void readLogAgain();
    // Hands records 1 to LogCount as stored to `visit`, in pieces of whole records; false when
    // Log.dat could not be read (reported).
    bool readLog(const std::function<void(QByteArrayView calls)>& visit);
    // The calls logged by the user in the user box (CallFrom trimmed equals the box's text
    // trimmed, exactly), records 1 to LogCount in file order; nothing when Log.dat could not
    // be read (reported).
    std::optional<std::vector<LogRecord>> listedCalls();
    QString userText() const;

    std::unique_ptr<Ui::PhoneLogWindow> m_ui;
    RecordFile m_log;
    RecordFile m_book;
    std::unique_ptr<UserSelector> m_users;
    std::shared_ptr<StoredRows> m_listedRows; // the grid's rows, listed last
    std::vector<int> m_listedNumbers;         // the record number of each of those rows
    int m_logCount = 0;                       // records in Log.dat
    int m_userCount = 0;                      // users in Book.dat
};

} // namespace ves
