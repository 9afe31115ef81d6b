#pragma once

#include "platform/Settings.h"

#include <QString>

#include <map>
#include <memory>

class QSettings;

namespace ves {

// The settings store on QSettings: one INI file per application in the user's settings folder
// (~/.config/Vesmarin/Vesmarin.ini for the program's own), each section a [section] of the file:
//   [StartUp]            [Ports]
//   CPort=2              3=/dev/ttyUSB0
// Keys are escaped so that "/" and "\" stay part of the key ("T/P") instead of opening a
// sub-group. Every change is written to disk at once.
class QtSettings : public Settings {
public:
    // The per-user settings folder of this program.
    QtSettings();
    // The INI files live in the given folder.
    explicit QtSettings(const QString& folder);
    ~QtSettings() override;

    QString value(const QString& application, const QString& section, const QString& key,
                  const QString& defaultValue) const override;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value) override;

    // The file that holds the settings of `application`.
    QString fileOf(const QString& application) const;

private:
    QSettings& storeOf(const QString& application) const;

    QString m_folder;
    mutable std::map<QString, std::unique_ptr<QSettings>> m_stores;
};

} // namespace ves
