#include "platform/QtSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ves {
namespace {

class QtSettingsTest : public ::testing::Test {
protected:
    QString iniFile() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

private:
    QTemporaryDir m_dir;
};

TEST_F(QtSettingsTest, KeysWithSeparatorsRoundTripAsSingleKeysAcrossInstances)
{
    // Keys that QSettings would otherwise read as groups, and escapes that must not collide.
    const QStringList keys = {QStringLiteral("T/P"), QStringLiteral("a\\b"), QStringLiteral("100%"),
                              QStringLiteral("%2F"), QStringLiteral("CPort")};
    {
        QtSettings settings(iniFile());
        for (const QString& key : keys)
            settings.setValue(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), key, QStringLiteral("v:") + key);
    }

    QtSettings reopened(iniFile());
    for (const QString& key : keys)
        EXPECT_EQ(reopened.value(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), key, {}), QStringLiteral("v:") + key)
            << key.toStdString();

    QSettings raw(iniFile(), QSettings::IniFormat);
    raw.beginGroup(QStringLiteral("Vesmarin"));
    raw.beginGroup(QStringLiteral("StartUp"));
    EXPECT_TRUE(raw.childGroups().isEmpty()) << raw.childGroups().join(u' ').toStdString();
    EXPECT_EQ(raw.childKeys().size(), keys.size());
}

TEST_F(QtSettingsTest, MissingValuesReadAsTheDefault)
{
    QtSettings settings(iniFile());
    settings.setValue(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("T/P"), QStringLiteral("P"));

    EXPECT_EQ(settings.value(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("CPort"), QStringLiteral("1")),
              QStringLiteral("1"));
    // The same key under another section or application is another value.
    EXPECT_EQ(settings.value(QStringLiteral("Vesmarin"), QStringLiteral("Ports"), QStringLiteral("T/P"), QStringLiteral("T")),
              QStringLiteral("T"));
    EXPECT_EQ(settings.value(QStringLiteral("Other"), QStringLiteral("StartUp"), QStringLiteral("T/P"), QStringLiteral("T")),
              QStringLiteral("T"));
}

TEST_F(QtSettingsTest, ValuesAreOnDiskAsSoonAsTheyAreSet)
{
    QtSettings writer(iniFile());
    writer.setValue(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("CPort"), QStringLiteral("3"));

    // Read while the writer still exists: nothing waits for its destructor.
    QtSettings reader(iniFile());
    EXPECT_EQ(reader.value(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("CPort"), {}),
              QStringLiteral("3"));
}

} // namespace
} // namespace ves
