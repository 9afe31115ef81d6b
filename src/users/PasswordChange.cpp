/*
 * Asks the users book's password questions through the prompter, and looks up a namesake's
 * password in the stored user file. Every hidden answer is trimmed before it is compared. In ask
 * and admitsOwner, each refusal is told to the user before the negative result is given. Nothing
 * here writes to the book.
 */
#include "users/PasswordChange.h"
#include "platform/TranslatedText.h"

#include "shell/lists/FieldSpan.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <algorithm>

namespace ves {

namespace {
// Widths and offsets come from the user record's layout at compile time.
constexpr int PasswordWidth = fieldSpan(&UserRecord::Password).width;
constexpr int UserLength = RecordTraits<UserRecord>::Length;
constexpr FieldSpan NameField = fieldSpan(&UserRecord::Name);
constexpr FieldSpan PasswordField = fieldSpan(&UserRecord::Password);
} // namespace

PasswordChange::PasswordChange(Prompter& prompter)
    : m_prompter(prompter)
{}

void PasswordChange::refuseWithoutUser() const
{
    m_prompter.message(
        QCoreApplication::translate("Vesmarin", "Not viewing or adding a user, so no user for which to set password!"),
        QCoreApplication::translate("Vesmarin", "Password Cancelled"));
}

std::optional<QString> PasswordChange::ask(const QString& storedPassword) const
{
    const QString current = trimBlanks(storedPassword);
    // The mismatch message says "not set" when there was no password and "not changed" when one is
    // being replaced.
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
    // Two empty answers match and give an empty password, which removes it; a longer answer is cut
    // to the field's width.
    return newPassword.left(PasswordWidth);
}

bool PasswordChange::admitsOwner(const QString& userName, const QString& storedPassword, const QString& notDone) const
{
    const QString password = trimBlanks(storedPassword);
    if (password.isEmpty())
        return true;
    const QString name = trimBlanks(userName);
    const QString answer = askHidden(QCoreApplication::translate("Vesmarin", "Input Password for '") + name + u'\'');
    // An empty trimmed answer gets its own message and is refused before any comparison.
    if (answer.isEmpty()) {
        m_prompter.message(
            QCoreApplication::translate("Vesmarin", "No password was given for '%1', so %2").arg(name, notDone));
        return false;
    }
    if (answer != password) {
        m_prompter.message(QCoreApplication::translate("Vesmarin", "Invalid Password, %1").arg(notDone));
        return false;
    }
    return true;
}

StoreResult<QString> PasswordChange::passwordOfNamesake(RecordFile& book, int userCount, const QString& name,
                                                        int except)
{
    const StoredText wanted(trimBlanks(name));
    // A negative count scans nothing.
    const qsizetype users = std::max(userCount, 0);
    qsizetype n = 0;
    QString password;
    const StoreStatus read = book.readInPieces([&](QByteArrayView piece) {
        // Walks each piece record by record, numbering users from 1; n stops the walk at userCount
        // even when the file holds more bytes.
        for (qsizetype at = 0; at < piece.size() && n < users; at += UserLength) {
            const QByteArrayView user = piece.sliced(at, UserLength);
            // User `except` is counted but skipped. Example: userCount 3 and except 2 check users
            // 1 and 3.
            if (++n == except || !wanted.matches(fieldOf(user, NameField)))
                continue;
            password = trimBlanks(fromCp1252(fieldOf(user, PasswordField)));
            // Returning false stops the read at the first namesake with a password; a namesake
            // without one lets the search go on.
            if (!password.isEmpty())
                return false;
        }
        // Asks for the next piece only while users remain.
        return n < users;
    });
    if (!read)
        return read.error();
    return password;
}

QString PasswordChange::askHidden(const QString& prompt) const
{
    return trimBlanks(m_prompter.hiddenInput(prompt));
}

} // namespace ves
