#pragma once

// Quiet stand-ins for the platform services: the windows under measurement ask nothing of a
// person. The prompter answers every question with Yes/OK and every input with a set text, and
// remembers the last message so that a benchmark can tell whether its command really ran.

#include "platform/Platform.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ves::bench {

class AnsweringPrompter : public Prompter {
public:
    Answer message(const QString& text, const QString& = {}, Buttons buttons = Buttons::Ok, Icon = Icon::None) override
    {
        lastMessage = text;
        ++messages;
        return (buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel) ? Answer::Yes : Answer::Ok;
    }
    QString input(const QString&, const QString& = {}, const QString& = {}) override { return inputAnswer; }
    QString hiddenInput(const QString&, const QString& = {}) override
    {
        ++hiddenInputs;
        return passwordAnswer;
    }
    void beep() override {}

    QString inputAnswer;
    QString passwordAnswer;
    QString lastMessage;
    int messages = 0;
    int hiddenInputs = 0;
};

class NullClipboard : public Clipboard {
public:
    void clear() override { m_text.clear(); }
    void setText(const QString& text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

class NullPrinter : public Printer {
public:
    bool printLine(const QString&) override { return true; }
    bool endDocument() override { return true; }
    bool printWindowImage(QWidget&) override { return true; }
    QString lastError() const override { return {}; }
};

class NullSerialPort : public SerialPort {
public:
    bool setPortNumber(int number) override { m_number = number; return number >= 1; }
    int portNumber() const override { return m_number; }
    bool open() override { return false; }
    bool isOpen() const override { return false; }
    void clearInput() override {}
    int bytesWaiting() override { return 0; }
    QByteArray readAll() override { return {}; }
    bool write(const QByteArray&) override { return false; }
    void close() override {}
    void waitForInput(int) override {}
    QString errorText() const override { return QStringLiteral("no modem here"); }

private:
    int m_number = 1;
};

class NullSettings : public Settings {
public:
    QString value(const QString&, const QString&, const QString&, const QString& defaultValue) const override
    {
        return defaultValue;
    }
    void setValue(const QString&, const QString&, const QString&, const QString&) override {}
};

class NullHelpViewer : public HelpViewer {
public:
    void setHelpFile(const QString& fileName) override { m_file = fileName; }
    QString helpFile() const override { return m_file; }
    void showContents() override {}

private:
    QString m_file;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(1996, 12, 15), QTime(9, 4, 33)); }
};

// One bundle for every window a benchmark builds.
struct BenchPlatform {
    AnsweringPrompter prompter;
    NullClipboard clipboard;
    NullPrinter printer;
    NullSerialPort serialPort;
    NullSettings settings;
    NullHelpViewer helpViewer;
    FixedClock clock;
    Platform platform{prompter, clipboard, printer, serialPort, settings, helpViewer, clock};
};

} // namespace ves::bench
