#pragma once

#include "platform/SerialPort.h"

#include <QSerialPort>

namespace ves {

class Settings;

// The modem's port on QSerialPort. Port number N is the device named in the settings
// (application "Vesmarin", section "Ports", key N) or else /dev/ttyS{N-1}. A device that
// disappears while open (a USB adapter pulled out) leaves the port closed with a message.
class QtSerialPort : public SerialPort {
public:
    explicit QtSerialPort(Settings& settings);
    ~QtSerialPort() override;

    // Keeps the previous number for a number below 1 and while the port is open.
    bool setPortNumber(int number) override;
    int portNumber() const override { return m_number; }

    bool open() override;
    bool isOpen() const override;
    void clearInput() override;
    int bytesWaiting() override;
    QByteArray readAll() override;
    bool write(const QByteArray& bytes) override;
    void close() override;
    void waitForInput(int msecs) override;
    QString errorText() const override { return m_error; }

    // The device that port number N stands for.
    QString deviceFor(int number) const;

private:
    void onError(QSerialPort::SerialPortError error);
    // Closes the device after it was lost; true when the port is still usable.
    bool usable();
    void finishWriting(int msecs);

    Settings& m_settings;
    QSerialPort m_port;
    int m_number = 1;
    bool m_deviceLost = false;
    QString m_error;
};

} // namespace ves
