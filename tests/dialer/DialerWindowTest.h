#pragma once

#include "dialer/DialerWindow.h"

#include "Printing.h"
#include "PseudoModem.h"
#include "WindowTest.h"
#include "platform/QtSerialPort.h"
#include "shell/widgets/PhoneGrid.h"
#include "store/Records.h"

#include <QComboBox>
#include <QMetaObject>
#include <QTimer>

#include <initializer_list>
#include <memory>
#include <vector>

namespace ves::test {

// The dialer window on the offscreen platform, with a real serial port whose port number
// ModemPort is a pseudo-terminal played by the test; every other port number a test may reach
// names no device.
class DialerWindowTest : public WindowTest {
protected:
    static constexpr int ModemPort = 7;

    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(modem.ready()) << "cannot make a pseudo-terminal";
        plugInModem(settings, modem, ModemPort);
    }

    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    void mapPort(int number, const QString& device)
    {
        settings.setValue(settingkeys::Application, settingkeys::Ports, QString::number(number), device);
    }

    QString stored(const QString& key) const
    {
        return settings.value(settingkeys::Application, settingkeys::StartUp, key, QStringLiteral("<none>"));
    }

    // Shows the window as the program does: its load, then the activation of its first showing.
    DialerWindow& openWindow()
    {
        window = std::make_unique<DialerWindow>(dialerPlatform, [this](WindowId id) { shownWindows.push_back(id); });
        window->loadForShowing();
        window->activationStep();
        return *window;
    }

    static PhoneRecord phone(const char* name, const char* number, const char* owner, const char* period = "0",
                             const char* rate = "0.10")
    {
        PhoneRecord record;
        record.Name = QString::fromLatin1(name);
        record.Telephone = QString::fromLatin1(number);
        record.Rate = QString::fromLatin1(rate);
        record.RatePeriod = QString::fromLatin1(period);
        record.Address = QStringLiteral("1 Main St");
        record.Owner = QString::fromLatin1(owner);
        return record;
    }

    static UserRecord user(const char* name, const char* password = "")
    {
        UserRecord record;
        record.Name = QString::fromLatin1(name);
        record.Password = QString::fromLatin1(password);
        return record;
    }

    template <class R>
    static QByteArray bytesOf(std::initializer_list<R> records)
    {
        QByteArray bytes;
        for (const R& record : records)
            bytes += encodeRecord(record);
        return bytes;
    }

    void writePhones(std::initializer_list<PhoneRecord> records)
    {
        writeFile(QStringLiteral("Phone.dat"), bytesOf(records));
    }
    void writeUsers(std::initializer_list<UserRecord> records)
    {
        writeFile(QStringLiteral("Book.dat"), bytesOf(records));
    }

    // A stored field: the text padded with blanks to the field's width.
    static QString padded(const char* text, int width) { return QString::fromLatin1(text).leftJustified(width); }

    PhoneGrid& grid() { return *child<PhoneGrid>(window.get(), QStringLiteral("phoneGrid")); }
    QComboBox& userBox() { return *child<QComboBox>(window.get(), QStringLiteral("userBox")); }

    // The names listed in the grid, trimmed, in grid order.
    QStringList listedNames()
    {
        QStringList names;
        for (int row = 1; row <= grid().gridRows(); ++row)
            names << grid().cellText(row, 1).trimmed();
        return names;
    }

    // Picks a user from the list, as a click on the entry does.
    void chooseUser(const char* name)
    {
        const int index = userBox().findText(padded(name, 25));
        ASSERT_GE(index, 0) << name;
        userBox().setCurrentIndex(index);
    }

    // One second of the tick timer.
    void tick()
    {
        auto* timer = window->findChild<QTimer*>(QStringLiteral("tickTimer"));
        ASSERT_NE(timer, nullptr);
        QMetaObject::invokeMethod(timer, "timeout");
    }

    PseudoModem modem;
    QtSerialPort modemPort{settings};
    Platform dialerPlatform{prompter,   clipboard, printer,       modemPort,   settings,
                            helpViewer, clock,     phoneHandover, fileChooser, notifier};
    std::unique_ptr<DialerWindow> window;
    std::vector<WindowId> shownWindows;
};

} // namespace ves::test
