#pragma once

#include <QString>
#include <QUrl>

namespace ves {

class Settings;

// The sync's settings in the settings file, section [Sync]; never a password:
//   Bob/Server=https://dav.example.org/      the user's server account
//   Bob/Login=bob
//   Bob/AddressBook=https://dav.example.org/bob/contacts/
//   Bob/TaskList=https://dav.example.org/bob/tasks/
//   All/Server=...                           the household's shared address book and task list
//   Minutes=15                               a sync every 15 minutes while the program runs (0: off)
// The settings file belongs to the desktop's user, so two working folders with users of the
// same name share their accounts.
namespace syncsettings {

inline const QString Section = QStringLiteral("Sync");
inline const QString Household = QStringLiteral("All");

struct Account {
    QUrl server;
    QString login;
    QUrl addressBook; // empty: the address records of this owner are not synced
    QUrl taskList;    // empty: the memos to this owner are not synced

    bool isSet() const { return server.isValid() && !server.isEmpty() && !login.isEmpty(); }
};

// `owner`: a user's name as stored, trimmed, or Household.
Account accountOf(const Settings& settings, const QString& owner);
// An account that is not set removes the owner's entries.
void setAccount(Settings& settings, const QString& owner, const Account& account);

int intervalMinutes(const Settings& settings);
void setIntervalMinutes(Settings& settings, int minutes);
inline constexpr int MaxIntervalMinutes = 24 * 60;

// The key of an account's password in the secret store: the login and the server, so that an
// account two owners share has one password.
QString secretKeyOf(const QUrl& server, const QString& login);

} // namespace syncsettings
} // namespace ves
