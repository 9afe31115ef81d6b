#pragma once

#include <QString>

namespace ves {

// The per-user settings store: string values addressed by application, section and key.
// Keys may contain "/" (for example "T/P") and round-trip unchanged.
class Settings {
public:
    virtual ~Settings() = default;
    virtual QString value(const QString& application, const QString& section, const QString& key,
                          const QString& defaultValue) const = 0;
    virtual void setValue(const QString& application, const QString& section, const QString& key,
                          const QString& value) = 0;
};

// The program's own names in the settings store.
namespace settingkeys {
inline const QString Application = QStringLiteral("Vesmarin");
inline const QString StartUp = QStringLiteral("StartUp");
inline const QString ToneOrPulse = QStringLiteral("T/P"); // "T" or "P"
inline const QString ToneOrPulseDefault = QStringLiteral("T");
inline const QString CommPort = QStringLiteral("CPort"); // decimal port number
inline const QString CommPortDefault = QStringLiteral("1");
inline const QString Ports = QStringLiteral("Ports"); // port number -> device path
} // namespace settingkeys

} // namespace ves
