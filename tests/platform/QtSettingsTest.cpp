/*
 * Tests QtSettings, which keeps values by application, section and key in Vesmarin.ini inside the
 * folder it is given; here that folder is a temporary one. Values are written through one instance
 * and checked through another, or read straight from the INI file with QSettings. The tests check
 * that keys containing slashes, backslashes and percent signs stay single keys, that absent values
 * give the caller's default, that a hand-written file is read, and that a set value is on disk at
 * once.
 */
#include "platform/QtSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ves {
namespace {

class QtSettingsTest : public ::testing::Test {
protected:
    QString folder() const { return m_dir.path(); }
    // The file where the "Vesmarin" application's values land; the raw read and the hand-written
    // file below both rely on this path.
    QString programFile() const { return m_dir.filePath(QStringLiteral("Vesmarin.ini")); }

private:
    // QTemporaryDir deletes the folder and its contents with the fixture, so no test sees
    // another's file.
    QTemporaryDir m_dir;
};

TEST_F(QtSettingsTest, KeysWithSeparatorsRoundTripAsSingleKeysAcrossInstances)
{
    // Keys that QSettings would otherwise read as groups, and escapes that must not collide.
    const QStringList keys = {QStringLiteral("T/P"), QStringLiteral("a\\b"), QStringLiteral("100%"),
                              QStringLiteral("%2F"), QStringLiteral("CPort")};
    {
        // The writer lives only in this block, so the reopened instance can only see what reached
        // the file.
        QtSettings settings(folder());
        for (const QString& key : keys)
            settings.setValue(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), key, QStringLiteral("v:") + key);
    }

    QtSettings reopened(folder());
    for (const QString& key : keys)
        EXPECT_EQ(reopened.value(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), key, {}),
                  QStringLiteral("v:") + key)
            << key.toStdString();

    // Read raw: under the StartUp group, no child groups means no key was split at its slash, and
    // five child keys means no two keys merged.
    QSettings raw(programFile(), QSettings::IniFormat);
    raw.beginGroup(QStringLiteral("StartUp"));
    EXPECT_TRUE(raw.childGroups().isEmpty()) << raw.childGroups().join(u' ').toStdString();
    EXPECT_EQ(raw.childKeys().size(), keys.size());
}

TEST_F(QtSettingsTest, MissingValuesReadAsTheDefault)
{
    QtSettings settings(folder());
    settings.setValue(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("T/P"),
                      QStringLiteral("P"));

    // CPort was never set, so the caller's "1" comes back.
    EXPECT_EQ(settings.value(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("CPort"),
                             QStringLiteral("1")),
              QStringLiteral("1"));
    // The same key under another section or application is another value.
    EXPECT_EQ(
        settings.value(QStringLiteral("Vesmarin"), QStringLiteral("Ports"), QStringLiteral("T/P"), QStringLiteral("T")),
        QStringLiteral("T"));
    // T/P was set only under Vesmarin's StartUp section, so another application asking for it gets
    // its default.
    EXPECT_EQ(
        settings.value(QStringLiteral("Other"), QStringLiteral("StartUp"), QStringLiteral("T/P"), QStringLiteral("T")),
        QStringLiteral("T"));
}

TEST_F(QtSettingsTest, APortSectionWrittenByHandIsRead)
{
    // What a user writes to name the modem's device for a port number.
    QFile file(programFile());
    // The file exists before QtSettings is constructed, as a user's edited file would.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A [Ports] entry maps a port number to a device path; here 3 maps to /dev/ttyUSB0.
    file.write("[StartUp]\nCPort=3\n\n[Ports]\n3=/dev/ttyUSB0\n");
    file.close();

    QtSettings settings(folder());
    EXPECT_EQ(settings.value(QStringLiteral("Vesmarin"), QStringLiteral("Ports"), QStringLiteral("3"), {}),
              QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(settings.value(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("CPort"), {}),
              QStringLiteral("3"));
}

TEST_F(QtSettingsTest, ValuesAreOnDiskAsSoonAsTheyAreSet)
{
    QtSettings writer(folder());
    writer.setValue(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("CPort"),
                    QStringLiteral("3"));

    // Read while the writer still exists: nothing waits for its destructor.
    QtSettings reader(folder());
    EXPECT_EQ(reader.value(QStringLiteral("Vesmarin"), QStringLiteral("StartUp"), QStringLiteral("CPort"), {}),
              QStringLiteral("3"));
}

} // namespace
} // namespace ves
