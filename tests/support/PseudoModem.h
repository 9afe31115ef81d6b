#pragma once

#include "platform/Settings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace ves::test {

// The modem: the master side of a pseudo-terminal pair whose slave side the port opens. The
// test reads what the port sent and answers; no real serial device is ever opened.
class PseudoModem {
public:
    PseudoModem()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    }
    ~PseudoModem() { unplug(); }
    PseudoModem(const PseudoModem&) = delete;
    PseudoModem& operator=(const PseudoModem&) = delete;

    bool ready() const { return m_master >= 0 && !m_slavePath.isEmpty(); }
    QString slavePath() const { return m_slavePath; }
    // The master side, for looking at the line's settings.
    int masterFd() const { return m_master; }

    void answer(const QByteArray& bytes)
    {
        EXPECT_EQ(::write(m_master, bytes.constData(), bytes.size()), bytes.size());
    }

    // Sends `bytes` as fast as the port takes them, from any thread; gives up (false) when the
    // port stops taking them for the whole time.
    bool sendAll(QByteArrayView bytes, int msecs)
    {
        const QDeadlineTimer deadline(msecs);
        while (!bytes.isEmpty()) {
            pollfd fd{m_master, POLLOUT, 0};
            if (poll(&fd, 1, static_cast<int>(deadline.remainingTime())) <= 0)
                return false;
            const ssize_t n = ::write(m_master, bytes.data(), static_cast<size_t>(bytes.size()));
            if (n <= 0)
                return false;
            bytes = bytes.sliced(n);
        }
        return true;
    }

    // Everything the port sent: waits until more than `expected` bytes are in (so that a byte
    // too many shows) or the time is up.
    QByteArray received(qsizetype expected, int msecs = 300) { return receivedUntil(expected + 1, msecs); }

    // Everything the port sent within the time, stopping early once `enough` bytes are in.
    QByteArray receivedUntil(qsizetype enough, int msecs = 2000)
    {
        QByteArray bytes;
        const QDeadlineTimer deadline(msecs);
        while (bytes.size() < enough && !deadline.hasExpired()) {
            pollfd fd{m_master, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(deadline.remainingTime())) <= 0)
                break;
            char buffer[256];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.append(buffer, n);
        }
        return bytes;
    }

    // The device goes away, as a USB adapter pulled out.
    void unplug()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    QString m_slavePath;
};

// The dialer's port settings for a test: port number `modemPort` names the modem's device and
// is the port the dialer takes; every other port number a test may reach names no device, so
// that no real serial device is ever opened.
inline void plugInModem(Settings& settings, const PseudoModem& modem, int modemPort)
{
    const auto mapPort = [&settings](int number, const QString& device) {
        settings.setValue(settingkeys::Application, settingkeys::Ports, QString::number(number), device);
    };
    for (int n = 1; n <= 9; ++n)
        mapPort(n, QStringLiteral("/nonexistent/vesmarin-port-%1").arg(n));
    mapPort(modemPort, modem.slavePath());
    settings.setValue(settingkeys::Application, settingkeys::StartUp, settingkeys::CommPort,
                      QString::number(modemPort));
}

} // namespace ves::test
