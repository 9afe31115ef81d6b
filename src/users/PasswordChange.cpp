#include "users/PasswordChange.h"
#include "platform/TranslatedText.h"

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
    m_prompter.message(QCoreApplication::translate("Vesmarin", "Not viewing or adding a user, so no user for which to set password!"),
                       QCoreApplication::translate("Vesmarin", "Password Cancelled"));
}

std::optional<QString> PasswordChange::ask(const QString& storedPassword) const
{
    const QString current = trimBlanks(storedPassword);
    QString mismatchMessage = QCoreApplication::translate("Vesmarin", "Verification Failed, Password not set!");
    if (!current.isEmpty()) {
        if (askHidden(QCoreApplication::translate("Vesmarin", "Enter Existing Password")) != current) {
            m_prompter.message(QCoreApplication::translate("Vesmarin", "Incorrect Password, Access Denied"),
                               QCoreApplication::translate("Vesmarin", "Incorrect Password"));
            return std::nullopt;
        }
        mismatchMessage = QCoreApplication::translate("Vesmarin", "Verification Failed, Password not changed!");
    }

    const QString newPassword = askHidden(QCoreApplication::translate("Vesmarin", "Enter New Password"));
    const QString repeated = askHidden(QCoreApplication::translate("Vesmarin", "ReEnter Password to Verify"));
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
    const QString answer = askHidden(QCoreApplication::translate("Vesmarin", "Input Password for '") + trimBlanks(userName) + u'\'');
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
