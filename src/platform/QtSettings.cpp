#include "platform/QtSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ves {

namespace {

// QSettings reads "/" and "\" in a name as group separators: percent-encode them (and "%"
// itself) so that a key such as "T/P" stays one key.
QString escapedName(const QString& name)
{
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'%')
            escaped += QStringLiteral("%25");
        else if (c == u'/')
            escaped += QStringLiteral("%2F");
        else if (c == u'\\')
            escaped += QStringLiteral("%5C");
        else
            escaped += c;
    }
    return escaped;
}

QString pathOf(const QString& section, const QString& key)
{
    return escapedName(section) + u'/' + escapedName(key);
}

QString userSettingsFolder()
{
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, settingkeys::Application,
                          settingkeys::Application);
    return QFileInfo(probe.fileName()).absolutePath();
}

} // namespace

QtSettings::QtSettings()
    : m_folder(userSettingsFolder())
{}

QtSettings::QtSettings(const QString& folder)
    : m_folder(folder)
{}

QtSettings::~QtSettings() = default;

QString QtSettings::fileOf(const QString& application) const
{
    QString name = escapedName(application);
    name.replace(u'%', u'_'); // a file name of its own, without percent signs
    return QDir(m_folder).filePath(name + QStringLiteral(".ini"));
}

QSettings& QtSettings::storeOf(const QString& application) const
{
    std::unique_ptr<QSettings>& store = m_stores[application];
    if (!store)
        store = std::make_unique<QSettings>(fileOf(application), QSettings::IniFormat);
    return *store;
}

QString QtSettings::value(const QString& application, const QString& section, const QString& key,
                          const QString& defaultValue) const
{
    QSettings& store = storeOf(application);
    store.sync(); // another instance (or the user) may have changed the file
    return store.value(pathOf(section, key), defaultValue).toString();
}

void QtSettings::setValue(const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings& store = storeOf(application);
    store.setValue(pathOf(section, key), value);
    store.sync();
}

} // namespace ves
