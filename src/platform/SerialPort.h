#pragma once

#include <QByteArray>
#include <QString>

namespace ves {

// The modem's serial port: 9600 baud, 8 data bits, no parity, 1 stop bit, no handshaking,
// DTR raised while open. Port number N is the device named in the settings section "Ports",
// key N, when set, otherwise /dev/ttyS{N-1}.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // False (and the previous number kept) for a number below 1 or while the port is open.
    virtual bool setPortNumber(int number) = 0;
    virtual int portNumber() const = 0;

    // False when the port has no device, is busy or cannot be configured; errorText() says why.
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;
    virtual void clearInput() = 0;
    virtual int bytesWaiting() = 0;
    virtual QByteArray readAll() = 0;
    virtual bool write(const QByteArray& bytes) = 0;
    virtual void close() = 0;

    // Blocks for at most msecs until input arrives; lets a waiting loop rest instead of spinning.
    virtual void waitForInput(int msecs) = 0;

    virtual QString errorText() const = 0;
};

} // namespace ves
