#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace ves::test {

// The modem: the master side of a pseudo-terminal pair whose slave side the port opens.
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

    void answer(const QByteArray& bytes) { EXPECT_EQ(::write(m_master, bytes.constData(), bytes.size()), bytes.size()); }

    // Everything the port sent: waits until more than `expected` bytes are in (so that a byte
    // too many shows) or the time is up.
    QByteArray received(qsizetype expected, int msecs = 300)
    {
        QByteArray bytes;
        const QDeadlineTimer deadline(msecs);
        while (bytes.size() <= expected && !deadline.hasExpired()) {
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

} // namespace ves::test
