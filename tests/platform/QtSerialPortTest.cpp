#include "platform/QtSerialPort.h"

#include "Doubles.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace ves {
namespace {

// A pseudo-terminal pair that plays the modem: the port opens the slave side, the test
// reads and writes the master side. No real serial device is ever opened.
class Modem {
public:
    Modem()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    }
    ~Modem() { hangUpLine(); }
    Modem(const Modem&) = delete;
    Modem& operator=(const Modem&) = delete;

    bool ready() const { return m_master >= 0 && !m_slavePath.isEmpty(); }
    QString slavePath() const { return m_slavePath; }
    int masterFd() const { return m_master; }

    void send(const QByteArray& bytes) { ASSERT_EQ(::write(m_master, bytes.constData(), bytes.size()), bytes.size()); }

    // Everything the port sent within the time, stopping early once `expected` bytes are in.
    QByteArray receive(qsizetype expected, int msecs = 2000)
    {
        QByteArray received;
        const QDeadlineTimer deadline(msecs);
        while (received.size() < expected && !deadline.hasExpired()) {
            pollfd fd{m_master, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(deadline.remainingTime())) <= 0)
                break;
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            received.append(buffer, n);
        }
        return received;
    }

    // Closes the master side: for the port, the device is gone.
    void hangUpLine()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    QString m_slavePath;
};

// What the port received, waiting until `expected` bytes are in or the time is up.
QByteArray readFromPort(SerialPort& port, qsizetype expected, int msecs = 2000)
{
    QByteArray received;
    const QDeadlineTimer deadline(msecs);
    while (received.size() < expected && !deadline.hasExpired()) {
        port.waitForInput(50);
        if (port.bytesWaiting() > 0)
            received += port.readAll();
    }
    return received;
}

class QtSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_modem.ready()) << "cannot make a pseudo-terminal";
        mapPort(7, m_modem.slavePath());
        m_port.setPortNumber(7);
    }

    void mapPort(int number, const QString& device)
    {
        m_settings.setValue(settingkeys::Application, settingkeys::Ports, QString::number(number), device);
    }

    test::MemorySettings m_settings;
    Modem m_modem;
    QtSerialPort m_port{m_settings};
};

TEST_F(QtSerialPortTest, PortNumbersNameTheMappedDeviceOrTheSerialDevice)
{
    EXPECT_EQ(m_port.deviceFor(7), m_modem.slavePath());
    EXPECT_EQ(m_port.deviceFor(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(m_port.deviceFor(3), QStringLiteral("/dev/ttyS2"));
}

TEST_F(QtSerialPortTest, SendsAndReceivesBytesUnchangedAt9600EightNoneOne)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    EXPECT_TRUE(m_port.isOpen());

    termios line{};
    ASSERT_EQ(tcgetattr(m_modem.masterFd(), &line), 0);
    EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));

    const QByteArray dial("ATDT(555) 123-4567;\r");
    EXPECT_TRUE(m_port.write(dial));
    EXPECT_EQ(m_modem.receive(dial.size() + 1, 300), dial); // nothing added: no line feed, no echo

    m_modem.send("OK\r\n");
    EXPECT_EQ(readFromPort(m_port, 4), QByteArray("OK\r\n"));
    EXPECT_EQ(m_port.bytesWaiting(), 0);

    // A write just before closing still reaches the modem.
    EXPECT_TRUE(m_port.write("ATH0\r"));
    m_port.close();
    EXPECT_FALSE(m_port.isOpen());
    EXPECT_EQ(m_modem.receive(5), QByteArray("ATH0\r"));
}

TEST_F(QtSerialPortTest, ClearInputDiscardsWhatArrivedBefore)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    m_modem.send("NO CARRIER\r\n");
    readFromPort(m_port, 1, 300); // let it arrive
    m_modem.send("RING\r\n");
    QThread::msleep(50);

    m_port.clearInput();
    EXPECT_EQ(m_port.bytesWaiting(), 0);
    m_modem.send("OK");
    EXPECT_EQ(readFromPort(m_port, 2), QByteArray("OK"));
}

TEST_F(QtSerialPortTest, WaitingForInputRestsAtMostTheGivenTime)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    QElapsedTimer clock;
    clock.start();
    m_port.waitForInput(100);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(m_port.bytesWaiting(), 0);

    m_modem.send("OK");
    clock.restart();
    m_port.waitForInput(5000);
    EXPECT_LT(clock.elapsed(), 2000); // returns when input arrives, not at the end of the time
}

TEST_F(QtSerialPortTest, ReopensAfterCloseAndKeepsTheNumberWhileOpen)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    m_port.setPortNumber(2);
    EXPECT_EQ(m_port.portNumber(), 7);
    EXPECT_FALSE(m_port.open()); // already open
    EXPECT_FALSE(m_port.errorText().isEmpty());

    m_port.close();
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    EXPECT_TRUE(m_port.write("AT\r"));
    EXPECT_EQ(m_modem.receive(3), QByteArray("AT\r"));
}

TEST_F(QtSerialPortTest, RefusesPortNumbersBelowOne)
{
    for (int refused : {0, -1}) {
        EXPECT_FALSE(m_port.setPortNumber(refused)) << refused;
        EXPECT_EQ(m_port.portNumber(), 7) << refused;
    }
    EXPECT_TRUE(m_port.setPortNumber(3));
    EXPECT_EQ(m_port.portNumber(), 3);
}

TEST_F(QtSerialPortTest, MissingDeviceFailsToOpenWithTheReason)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("ttyMissing"));
    mapPort(4, missing);
    m_port.setPortNumber(4);

    EXPECT_FALSE(m_port.open());
    EXPECT_FALSE(m_port.isOpen());
    EXPECT_TRUE(m_port.errorText().contains(missing)) << m_port.errorText().toStdString();
    EXPECT_FALSE(m_port.write("AT\r"));
    EXPECT_TRUE(m_port.readAll().isEmpty());
    m_port.close(); // harmless
}

TEST_F(QtSerialPortTest, DeviceThatVanishesLeavesThePortClosed)
{
    ASSERT_TRUE(m_port.open()) << m_port.errorText().toStdString();
    m_modem.hangUpLine();
    readFromPort(m_port, 1, 500);

    EXPECT_FALSE(m_port.isOpen());
    EXPECT_FALSE(m_port.errorText().isEmpty());
    EXPECT_FALSE(m_port.write("ATH0\r"));
    EXPECT_EQ(m_port.bytesWaiting(), 0);

    QElapsedTimer clock;
    clock.start();
    m_port.waitForInput(20); // still rests, so a waiting loop does not spin
    EXPECT_GE(clock.elapsed(), 15);
    EXPECT_LT(clock.elapsed(), 1000);
    m_port.close();
}

} // namespace
} // namespace ves
