/*
 * Tests QtSerialPort against a pseudo-terminal that plays the modem. The fixture maps port number
 * 7 in in-memory settings to the pseudo-terminal's slave device and selects that number, so each
 * test opens a real tty. The tests cover several things: the device a number names, the line
 * settings seen from the modem's side, byte-exact writes and reads, input clearing, bounded waits
 * and reopening. They also check that numbers below one are refused, and that the port is left
 * closed when an open fails or the device vanishes. readFromPort polls because input may arrive in
 * pieces.
 */
#include "platform/QtSerialPort.h"

#include "Doubles.h"
#include "PseudoModem.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <termios.h>

namespace ves {
namespace {

// What the port received, waiting until `expected` bytes are in or the time is up.
QByteArray readFromPort(SerialPort& port, qsizetype expected, int msecs = 2000)
{
    QByteArray received;
    const QDeadlineTimer deadline(msecs);
    // Stops at `expected` bytes or at the deadline, whichever comes first, so a slow or silent
    // modem gives a short result that fails the comparison instead of hanging the test.
    while (received.size() < expected && !deadline.hasExpired()) {
        port.waitForInput(50);
        // A wait may end with nothing in (its 50 ms ran out), so readAll is only called when bytes
        // are waiting.
        if (port.bytesWaiting() > 0)
            received += port.readAll();
    }
    return received;
}

class QtSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a pseudo-terminal every test would fail for an unrelated reason; the fatal
        // assertion in SetUp skips the test body.
        ASSERT_TRUE(m_modem.ready()) << "cannot make a pseudo-terminal";
        mapPort(7, m_modem.slavePath());
        m_port.setPortNumber(7);
    }

    void mapPort(int number, const QString& device)
    {
        m_settings.setValue(settingkeys::Application, settingkeys::Ports, QString::number(number), device);
    }

    test::MemorySettings m_settings;
    test::PseudoModem m_modem;
    // Declared after m_settings because members are built in declaration order, and the port is
    // constructed with the settings.
    QtSerialPort m_port{m_settings};
};

TEST_F(QtSerialPortTest, PortNumbersNameTheMappedDeviceOrTheSerialDevice)
{
    EXPECT_EQ(m_port.deviceFor(7), m_modem.slavePath());
    // An unmapped number n names /dev/ttyS(n-1): 1 gives ttyS0, 3 gives ttyS2.
    EXPECT_EQ(m_port.deviceFor(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(m_port.deviceFor(3), QStringLiteral("/dev/ttyS2"));
}

TEST_F(QtSerialPortTest, SendsAndReceivesBytesUnchangedAt9600EightNoneOne)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    EXPECT_TRUE(m_port.isOpen());

    // Read from the modem's side: 9600 baud, 8 data bits, no parity, one stop bit (CSTOPB clear)
    // and no hardware flow control.
    termios line{};
    ASSERT_EQ(tcgetattr(m_modem.masterFd(), &line), 0);
    EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));

    // Parentheses, a space, a dash, a semicolon and a lone carriage return all have to pass
    // through unchanged.
    const QByteArray dial("ATDT(555) 123-4567;\r");
    EXPECT_TRUE(m_port.write(dial));
    EXPECT_EQ(m_modem.received(dial.size()), dial); // nothing added: no line feed, no echo

    m_modem.answer("OK\r\n");
    EXPECT_EQ(readFromPort(m_port, 4), QByteArray("OK\r\n"));
    // All four bytes were taken by the read, so none remain.
    EXPECT_EQ(m_port.bytesWaiting(), 0);

    // A write just before closing still reaches the modem.
    EXPECT_TRUE(m_port.write("ATH0\r"));
    m_port.close();
    EXPECT_FALSE(m_port.isOpen());
    EXPECT_EQ(m_modem.receivedUntil(5), QByteArray("ATH0\r"));
}

TEST_F(QtSerialPortTest, ClearInputDiscardsWhatArrivedBefore)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    m_modem.answer("NO CARRIER\r\n");
    // Waits up to 300 ms for the first answer to reach the port; the sleep below lets RING arrive
    // too, so clearInput has both answers to discard.
    readFromPort(m_port, 1, 300); // let it arrive
    m_modem.answer("RING\r\n");
    QThread::msleep(50);

    m_port.clearInput();
    EXPECT_EQ(m_port.bytesWaiting(), 0);
    m_modem.answer("OK");
    // Only "OK" comes back, so nothing from before the clear survived.
    EXPECT_EQ(readFromPort(m_port, 2), QByteArray("OK"));
}

TEST_F(QtSerialPortTest, WaitingForInputRestsAtMostTheGivenTime)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    QElapsedTimer clock;
    clock.start();
    m_port.waitForInput(100);
    // The 1000 ms bound is ten times the wait requested, leaving room for a loaded machine.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(m_port.bytesWaiting(), 0);

    m_modem.answer("OK");
    clock.restart();
    m_port.waitForInput(5000);
    EXPECT_LT(clock.elapsed(), 2000); // returns when input arrives, not at the end of the time
}

TEST_F(QtSerialPortTest, ReopensAfterCloseAndKeepsTheNumberWhileOpen)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    m_port.setPortNumber(2);
    // While the port is open, the new number is not taken: it stays 7.
    EXPECT_EQ(m_port.portNumber(), 7);
    EXPECT_FALSE(m_port.open()); // already open
    EXPECT_FALSE(m_port.errorText().isEmpty());

    m_port.close();
    // The reopen uses port 7, not 2, which is why the write reaches the pseudo-modem.
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    EXPECT_TRUE(m_port.write("AT\r"));
    EXPECT_EQ(m_modem.receivedUntil(3), QByteArray("AT\r"));
}

TEST_F(QtSerialPortTest, RefusesPortNumbersBelowOne)
{
    for (int refused : {0, -1}) {
        // The refused number leaves the previous one, 7, in place.
        EXPECT_FALSE(m_port.setPortNumber(refused)) << refused;
        EXPECT_EQ(m_port.portNumber(), 7) << refused;
    }
    EXPECT_TRUE(m_port.setPortNumber(3));
    EXPECT_EQ(m_port.portNumber(), 3);
}

TEST_F(QtSerialPortTest, MissingDeviceFailsToOpenWithTheReason)
{
    // A fresh temporary folder gives a device path that surely does not exist.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("ttyMissing"));
    mapPort(4, missing);
    m_port.setPortNumber(4);

    EXPECT_FALSE(m_port.open());
    EXPECT_FALSE(m_port.isOpen());
    EXPECT_TRUE(m_port.errorText().contains(missing)) << m_port.errorText().toStdString();
    // After the failed open, writes fail and reads return nothing.
    EXPECT_FALSE(m_port.write("AT\r"));
    EXPECT_TRUE(m_port.readAll().isEmpty());
    m_port.close(); // harmless
}

TEST_F(QtSerialPortTest, DeviceThatVanishesLeavesThePortClosed)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    m_modem.unplug();
    // Gives the port up to 500 ms to notice that the device is gone.
    readFromPort(m_port, 1, 500);

    EXPECT_FALSE(m_port.isOpen());
    EXPECT_FALSE(m_port.errorText().isEmpty());
    EXPECT_FALSE(m_port.write("ATH0\r"));
    EXPECT_EQ(m_port.bytesWaiting(), 0);

    QElapsedTimer clock;
    clock.start();
    m_port.waitForInput(20); // still rests, so a waiting loop does not spin
    // The lower bound of 15 ms, rather than 20, allows for timer granularity.
    EXPECT_GE(clock.elapsed(), 15);
    EXPECT_LT(clock.elapsed(), 1000);
    m_port.close();
}

} // namespace
} // namespace ves
