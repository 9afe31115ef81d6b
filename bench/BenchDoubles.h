#pragma once

// Quiet stand-ins for the platform services: the windows under measurement ask nothing of a
// person. The services are the tests' doubles; the prompter answers every question with Yes/OK
// and every input with a set text, and remembers the last message so that a benchmark can tell
// whether its command really ran.

#include "Doubles.h"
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

// One bundle for every window a benchmark builds.
struct BenchPlatform {
    AnsweringPrompter prompter;
    test::MemoryClipboard clipboard;
    test::RecordingPrinter printer;
    test::AbsentSerialPort serialPort;
    test::MemorySettings settings;
    test::FakeHelpViewer helpViewer;
    test::FakeClock clock;
    test::RecordingPhoneHandover phoneHandover;
    test::ScriptedFileChooser fileChooser;
    test::RecordingNotifier notifier;
    Platform platform{prompter,   clipboard, printer,       serialPort,  settings,
                      helpViewer, clock,     phoneHandover, fileChooser, notifier};
};

} // namespace ves::bench
