#pragma once

#include "platform/Prompter.h"

#include <QString>

#include <optional>

namespace ves {

// The questions of the users book's Set Password command. The window decides whose password
// it is and when the answer is written.
class PasswordChange {
public:
    explicit PasswordChange(Prompter& prompter);

    // Tells the user that no user is on show or being added.
    void refuseWithoutUser() const;

    // Asks for the stored password when there is one, then for the new one twice. Gives the
    // new password (trimmed, cut to the width of the field; empty removes the password), or
    // nothing when the existing password was wrong or the two answers differ.
    std::optional<QString> ask(const QString& storedPassword) const;

private:
    QString askHidden(const QString& prompt) const;

    Prompter& m_prompter;
};

} // namespace ves
