#pragma once

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/FileChooser.h"
#include "platform/HelpViewer.h"
#include "platform/Notifier.h"
#include "platform/PhoneHandover.h"
#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "platform/SecretStore.h"
#include "platform/SerialPort.h"
#include "platform/Settings.h"

namespace ves {

// The services every window works through. The program hands in the Qt-backed ones,
// tests hand in doubles; nothing reaches for a global.
struct Platform {
    Prompter& prompter;
    Clipboard& clipboard;
    Printer& printer;
    SerialPort& serialPort;
    Settings& settings;
    HelpViewer& helpViewer;
    Clock& clock;
    PhoneHandover& phoneHandover;
    FileChooser& fileChooser;
    Notifier& notifier;
    // The desktop's secret store for the sync's server passwords; none: they are asked each time.
    SecretStore* secretStore = nullptr;
};

} // namespace ves
