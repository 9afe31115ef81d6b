/*
 * Reads and writes the sync's entries in the settings' Sync section, under keys of the form
 * owner/field, and builds an account's key in the secret store. Owner names are trimmed in keyOf,
 * so a padded stored name finds the same entries as a trimmed one.
 */
#include "syncui/SyncSettings.h"

#include "platform/Settings.h"
#include "store/Blanks.h"

namespace ves::syncsettings {

namespace {

const QString MinutesKey = QStringLiteral("Minutes");

QString keyOf(const QString& owner, const char* field)
{
    return trimBlanks(owner) + u'/' + QLatin1String(field);
}

QString valueOf(const Settings& settings, const QString& owner, const char* field)
{
    return settings.value(settingkeys::Application, Section, keyOf(owner, field), {});
}

QUrl urlOf(const Settings& settings, const QString& owner, const char* field)
{
    // StrictMode makes an ill-formed value give an invalid URL, which Account::isSet refuses for
    // the server.
    return QUrl(valueOf(settings, owner, field), QUrl::StrictMode);
}

} // namespace

Account accountOf(const Settings& settings, const QString& owner)
{
    return {urlOf(settings, owner, "Server"), valueOf(settings, owner, "Login"), urlOf(settings, owner, "AddressBook"),
            urlOf(settings, owner, "TaskList")};
}

void setAccount(Settings& settings, const QString& owner, const Account& account)
{
    const bool set = account.isSet();
    const auto put = [&](const char* field, const QString& value) {
        // An account that is not set writes every field empty, so no part of it is kept.
        settings.setValue(settingkeys::Application, Section, keyOf(owner, field), set ? value : QString());
    };
    put("Server", account.server.toString());
    put("Login", account.login);
    put("AddressBook", account.addressBook.toString());
    put("TaskList", account.taskList.toString());
}

int intervalMinutes(const Settings& settings)
{
    bool ok = false;
    const int minutes = settings.value(settingkeys::Application, Section, MinutesKey, QStringLiteral("0")).toInt(&ok);
    // A value that is not a number, or is zero or negative, means off; larger values are capped,
    // e.g. 2000 gives 1440.
    return ok && minutes > 0 ? std::min(minutes, MaxIntervalMinutes) : 0;
}

void setIntervalMinutes(Settings& settings, int minutes)
{
    settings.setValue(settingkeys::Application, Section, MinutesKey,
                      QString::number(std::clamp(minutes, 0, MaxIntervalMinutes)));
}

QString secretKeyOf(const QUrl& server, const QString& login)
{
    // Dropping a trailing slash and normalizing path segments maps the same server written two
    // ways to one password entry.
    return login + u'@' + server.toString(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
}

} // namespace ves::syncsettings
