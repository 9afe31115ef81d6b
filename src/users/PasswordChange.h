#pragma once

#include "platform/Prompter.h"
#include "store/StoreResult.h"

#include <QString>

#include <optional>

namespace ves {

class RecordFile;

// The questions the users book asks about a user's password: those of its Set Password
// command, and the owner's password before a protected user is changed or deleted, or his name
// given to another user. The window decides whose password it is and when the answer is written.
class PasswordChange {
public:
    explicit PasswordChange(Prompter& prompter);

    // Tells the user that no user is on show or being added.
    void refuseWithoutUser() const;

    // Asks for the stored password when there is one, then for the new one twice. Gives the
    // new password (trimmed, cut to the width of the field; empty removes the password), or
    // nothing when the existing password was wrong or the two answers differ.
    std::optional<QString> ask(const QString& storedPassword) const;

    // A user with a password is only acted on by whoever knows it: asks for it as the user
    // box's gate does ("Input Password for '<name>'"). True for a user without a password or
    // a right answer. A wrong or cancelled (empty) answer is told, each with its reason and
    // `notDone` ("the user was not deleted").
    bool admitsOwner(const QString& userName, const QString& storedPassword, const QString& notDone) const;

    // The trimmed password of the first of users 1 to `userCount` of `book`, user `except` left
    // out, whose name is `name` (as the user boxes compare names) and who has a password;
    // empty when there is none. A second user of a protected user's name would take over his
    // records in the windows where the first user of a name decides.
    static StoreResult<QString> passwordOfNamesake(RecordFile& book, int userCount, const QString& name, int except);

private:
    QString askHidden(const QString& prompt) const;

    Prompter& m_prompter;
};

} // namespace ves
