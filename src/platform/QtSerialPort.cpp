#include "platform/QtSerialPort.h"
#include "platform/TranslatedText.h"

#include "platform/Settings.h"

#include <QDeadlineTimer>
#include <QThread>

namespace ves {

namespace {

// Bytes still queued after a write or before a close are sent within this time; a modem
// command is a few bytes, which take some 20 ms at 9600 baud.
constexpr int WriteDrainMsecs = 500;

} // namespace

QtSerialPort::QtSerialPort(Settings& settings)
    : m_settings(settings)
{
    // Only notes the loss here: QSerialPort is still inside its read when it reports it.
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

QtSerialPort::~QtSerialPort()
{
    close();
}

bool QtSerialPort::setPortNumber(int number)
{
    if (number < 1 || m_port.isOpen())
        return false;
    m_number = number;
    return true;
}

QString QtSerialPort::deviceFor(int number) const
{
    const QString named = m_settings.value(settingkeys::Application, settingkeys::Ports, QString::number(number), {});
    if (!named.trimmed().isEmpty())
        return named.trimmed();
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

bool QtSerialPort::open()
{
    usable();
    if (m_port.isOpen()) {
        m_error = QCoreApplication::translate("Vesmarin", "The serial port %1 is already open.").arg(m_port.portName());
        return false;
    }
    m_error.clear();
    m_deviceLost = false;
    const QString device = deviceFor(m_number);
    m_port.setPortName(device);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = QCoreApplication::translate("Vesmarin", "The serial port %1 cannot be opened: %2.")
                      .arg(device, m_port.errorString());
        return false;
    }
    // A pseudo-terminal or a simple adapter has no modem lines: the modem works without them.
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(false);
    m_port.clearError();
    return true;
}

bool QtSerialPort::isOpen() const
{
    return m_port.isOpen() && !m_deviceLost;
}

void QtSerialPort::clearInput()
{
    if (usable())
        m_port.clear(QSerialPort::Input);
}

int QtSerialPort::bytesWaiting()
{
    if (!usable())
        return 0;
    return static_cast<int>(m_port.bytesAvailable());
}

QByteArray QtSerialPort::readAll()
{
    if (!usable())
        return {};
    return m_port.readAll();
}

bool QtSerialPort::write(const QByteArray& bytes)
{
    if (!usable()) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("Vesmarin", "The serial port is not open.");
        return false;
    }
    if (m_port.write(bytes) != bytes.size()) {
        m_error = QCoreApplication::translate("Vesmarin", "Writing to the serial port %1 failed: %2.")
                      .arg(m_port.portName(), m_port.errorString());
        return false;
    }
    finishWriting(WriteDrainMsecs);
    return true;
}

void QtSerialPort::close()
{
    if (usable())
        finishWriting(WriteDrainMsecs);
    if (m_port.isOpen())
        m_port.close();
    m_deviceLost = false;
}

void QtSerialPort::waitForInput(int msecs)
{
    if (msecs <= 0)
        return;
    if (!usable()) {
        // Nothing can arrive; still rest, so that a waiting loop does not spin.
        QThread::msleep(static_cast<unsigned long>(msecs));
        return;
    }
    if (m_port.bytesAvailable() > 0)
        return;
    m_port.waitForReadyRead(msecs);
}

void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    // A device that is gone reports a resource error, or a failing read when the line hung up
    // (a pseudo-terminal whose other side closed); reading again would only fail again.
    const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!lost || !m_port.isOpen())
        return;
    m_deviceLost = true;
    m_error =
        QCoreApplication::translate("Vesmarin", "The serial port %1 is no longer available.").arg(m_port.portName());
}

bool QtSerialPort::usable()
{
    if (m_deviceLost) {
        m_port.close();
        m_deviceLost = false;
    }
    return m_port.isOpen();
}

void QtSerialPort::finishWriting(int msecs)
{
    m_port.flush();
    const QDeadlineTimer deadline(msecs);
    while (m_port.bytesToWrite() > 0 && !m_deviceLost && !deadline.hasExpired()) {
        if (!m_port.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            break;
    }
}

} // namespace ves
