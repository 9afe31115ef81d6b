#pragma once

#include "platform/Prompter.h"
#include "store/StoreResult.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;

namespace ves {

class RecordFile;
class UserNamesModel;

// The "User" box of the address records, dialer, phone log and memo windows: "All" and the
// users' names from Book.dat, with the password gate that runs on every change of its text
// (a pick from the list or a single keystroke). The window creates the editable combo box
// and hands it in; after the gate the window's refresh runs for the box's text.
// A window whose guard ignores changes in some modes lets the box hold a name the gate never
// asked about; every command of such a window that acts for the user in the box first calls
// admitCurrentUser().
class UserSelector {
public:
    // Which user of a name decides whether a password is asked.
    enum class DecidingUser {
        FirstWithName,            // the first user of that name; a blank password asks nothing
        FirstWithNameAndPassword, // the first user of that name who has a password
    };

    // How the password question reads.
    enum class PromptForm {
        EnterPassword,    // "Enter Password"
        ForTrimmedText,   // "Input Password for '<text trimmed>'"
        ForUntrimmedText, // "Input Password for '<text as it stands>'"
    };

    // Gives true when the window ignores a change of the box's text in its present state:
    // no question and no refresh. Empty: the window takes every change.
    using Guard = std::function<bool(const QString& text)>;
    using Refresh = std::function<void(const QString& text)>;

    struct Config {
        Guard ignores;
        DecidingUser decidingUser = DecidingUser::FirstWithName;
        PromptForm promptForm = PromptForm::ForTrimmedText;
        bool allOnUntrimmedText = false; // "All" is recognised only when typed without blanks
        bool sortedList = false;         // alphabetical list ("All" among the names), else "All" first

        // `windowIgnores` tells whether the window's present mode ignores the box.
        static Config addressRecords(std::function<bool()> windowIgnores);
        static Config dialer();
        static Config phoneLog();
        static Config memos(std::function<bool()> windowIgnores); // also ignores an empty text
    };

    static const QString AllUsers; // "All"

    UserSelector(QComboBox& combo, Prompter& prompter, Config config, Refresh refresh);
    ~UserSelector();
    UserSelector(const UserSelector&) = delete;
    UserSelector& operator=(const UserSelector&) = delete;

    // Lists "All" and the Name of users 1 to userCount exactly as stored, then sets the text
    // to "All" (which runs the gate and the refresh). The gate reads through `book`, which
    // must outlive the selector or the next fill(). A failing read lists only "All".
    // One selector to a box: the box keeps the list (its model) when the selector goes.
    void fill(RecordFile& book, int userCount);

    QString text() const;
    // Sets the box's text; a change runs the gate.
    void setText(const QString& text);

    // The gate for a command that acts for the user in the box: true when the box reads "All",
    // a name that needs no password, or a text the gate let in since the box last changed.
    // Otherwise asks for the password with the gate's prompt; a right answer lets the text in
    // until the box changes. A wrong or cancelled answer (or an unreadable book) shows the
    // gate's message, sets the box to "All" (a change like any other, which the window's guard
    // may ignore) and gives false: the command then does nothing for that user.
    bool admitCurrentUser();

    // The memo window's alarm check: sets the text to `addressee`, which runs the gate as any
    // change does (a refused password ends with the one refresh of the fall-back to "All").
    // Gives true when the box reads `addressee` afterwards.
    bool setTextForAlarm(const QString& addressee);

private:
    enum class Verdict {
        Admitted,
        Refused,    // told, and the box set to "All"; the selector may be gone since
        Superseded, // the box changed, or the selector went, while the question was open
    };

    void onTextChanged(const QString& text);
    // Asks for the password that `text` needs, if any; the question counts for the change
    // numbered `change`.
    Verdict passGate(const QString& text, quint64 change);
    bool isAll(const QString& text) const;
    // The trimmed password of the user who decides for `name` (nothing when no user decides
    // or he has none), or the error that kept the book from being read.
    struct PasswordLookup {
        std::optional<QString> password;
        std::optional<StoreError> error;
        bool decided = false; // a user of that name decided (with or without a password)
    };
    PasswordLookup storedPasswordFor(const QString& name) const;
    QString promptFor(const QString& text) const;
    // The Name fields of users 1 to the user count taken at the fill, as far as the book still
    // holds them, back to back, in one pass over the book.
    StoreResult<QByteArray> storedNames() const;
    // Makes the box as wide as Qt would make it from its entries: for the widest of them.
    void fitWidthToNames();

    QComboBox& m_combo;
    UserNamesModel* m_names; // owned by the box
    Prompter& m_prompter;
    Config m_config;
    Refresh m_refresh;
    RecordFile* m_book = nullptr;
    int m_userCount = 0;

    bool m_filling = false;                  // the list is being rebuilt: its changes are not choices
    bool m_widthFitted = false;              // the width is the one of the first fill, before the window shows
    quint64 m_changes = 0;                   // changes seen so far; a gate whose box changed meanwhile stands down
    std::optional<quint64> m_admittedChange; // the change whose text the gate let in
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    QMetaObject::Connection m_connection;
};

} // namespace ves
