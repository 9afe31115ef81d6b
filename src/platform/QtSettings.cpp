#include "platform/QtSettings.h"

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

} // namespace

QtSettings::QtSettings()
    : m_store(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, settingkeys::Application,
                                          settingkeys::Application))
{
}

QtSettings::QtSettings(const QString& iniFilePath)
    : m_store(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat))
{
}

QtSettings::~QtSettings() = default;

QString QtSettings::value(const QString& application, const QString& section, const QString& key,
                          const QString& defaultValue) const
{
    return m_store->value(pathOf(application, section, key), defaultValue).toString();
}

void QtSettings::setValue(const QString& application, const QString& section, const QString& key,
                          const QString& value)
{
    m_store->setValue(pathOf(application, section, key), value);
    m_store->sync();
}

QString QtSettings::pathOf(const QString& application, const QString& section, const QString& key)
{
    return escapedName(application) + u'/' + escapedName(section) + u'/' + escapedName(key);
}

} // namespace ves
