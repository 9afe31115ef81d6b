#pragma once

// Another user's process: ves_other_user (OtherUser.cpp) started as `user`, with what it says.
// The tests that use it run as root; without root they skip.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

namespace ves::test {

inline bool canActAsAnotherUser()
{
    return ::geteuid() == 0;
}

class OtherUserProcess {
public:
    OtherUserProcess(const QString& user, const QString& mode, const QString& argument)
    {
        m_process.start(QStringLiteral(VES_OTHER_USER), {user, mode, argument});
    }
    ~OtherUserProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    OtherUserProcess(const OtherUserProcess&) = delete;
    OtherUserProcess& operator=(const OtherUserProcess&) = delete;

    // Holds its lock, or listens.
    bool ready()
    {
        while (!m_said.contains("ready\n") && m_process.waitForReadyRead(10000))
            m_said += m_process.readAllStandardOutput();
        return m_said.contains("ready\n");
    }
    // Some start asked it to come to the front.
    bool wasAsked()
    {
        m_said += m_process.readAllStandardOutput();
        return m_said.contains("asked\n");
    }
    // Lets go of a held lock and ends.
    void end()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
    QByteArray m_said;
};

} // namespace ves::test
