#pragma once

#include "platform/Prompter.h"

#include <QString>

#include <optional>

namespace ves {

// The questions the users book asks about a user's password: those of its Set Password
// command, and the owner's password before a protected user is deleted. The window decides
// whose password it is and when the answer is written.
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
    // a right answer; a wrong answer is told with `refusal`, a cancelled (empty) one silently.
    bool admitsOwner(const QString& userName, const QString& storedPassword, const QString& refusal) const;

private:
    QString askHidden(const QString& prompt) const;

    Prompter& m_prompter;
};

} // namespace ves
