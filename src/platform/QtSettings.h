#pragma once

#include "platform/Settings.h"

#include <QString>

#include <memory>

class QSettings;

namespace ves {

// The settings store on QSettings: an INI file per user, with the application and the section
// as groups. Keys are escaped so that "/" and "\" stay part of the key instead of opening a
// sub-group. Every change is written to disk at once.
class QtSettings : public Settings {
public:
    // Without a file: the per-user store of this program (~/.config/Vesmarin/Vesmarin.ini).
    QtSettings();
    // A store in the given INI file.
    explicit QtSettings(const QString& iniFilePath);
    ~QtSettings() override;

    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) const override;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;

private:
    static QString pathOf(const QString& application, const QString& section, const QString& key);

    std::unique_ptr<QSettings> m_store;
};

} // namespace ves
