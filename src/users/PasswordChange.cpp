#include "users/PasswordChange.h"

#include "shell/FieldSpan.h"
#include "store/Blanks.h"

namespace ves {

namespace {
constexpr int PasswordWidth = fieldSpan(&UserRecord::Password).width;
} // namespace

PasswordChange::PasswordChange(Prompter& prompter)
    : m_prompter(prompter)
{
}

void PasswordChange::refuseWithoutUser() const
{
    m_prompter.message(QStringLiteral("Not viewing or adding a user, so no user for which to set password!"),
                       QStringLiteral("Password Cancelled"));
}

std::optional<QString> PasswordChange::ask(const QString& storedPassword) const
{
    const QString current = trimBlanks(storedPassword);
    QString mismatchMessage = QStringLiteral("Verification Failed, Password not set!");
    if (!current.isEmpty()) {
        if (askHidden(QStringLiteral("Enter Existing Password")) != current) {
            m_prompter.message(QStringLiteral("Incorrect Password, Access Denied"),
                               QStringLiteral("Incorrect Password"));
            return std::nullopt;
        }
        mismatchMessage = QStringLiteral("Verification Failed, Password not changed!");
    }

    const QString newPassword = askHidden(QStringLiteral("Enter New Password"));
    const QString repeated = askHidden(QStringLiteral("ReEnter Password to Verify"));
    if (newPassword != repeated) {
        m_prompter.message(mismatchMessage);
        return std::nullopt;
    }
    return newPassword.left(PasswordWidth);
}

bool PasswordChange::admitsOwner(const QString& userName, const QString& storedPassword,
                                 const QString& refusal) const
{
    const QString password = trimBlanks(storedPassword);
    if (password.isEmpty())
        return true;
    const QString answer = askHidden(QStringLiteral("Input Password for '") + trimBlanks(userName) + u'\'');
    if (answer.isEmpty())
        return false;
    if (answer != password) {
        m_prompter.message(refusal);
        return false;
    }
    return true;
}

QString PasswordChange::askHidden(const QString& prompt) const
{
    return trimBlanks(m_prompter.hiddenInput(prompt));
}

} // namespace ves
