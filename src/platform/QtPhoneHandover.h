#pragma once

#include "platform/PhoneHandover.h"

#include <QString>

#include <optional>

namespace ves {

// The desktop's handler for tel: links, reached through QDesktopServices. On Linux,
// QDesktopServices reports success as soon as xdg-open (or the desktop's own opener) starts,
// even when nothing handles tel: links and the link would end in a web browser or nowhere; so
// the desktop is asked first which program is its default for x-scheme-handler/tel, and a link
// with no program is not handed over at all.
class QtPhoneHandover : public PhoneHandover {
public:
    bool handOver(const QUrl& telLink) override;

    // The desktop entry of the program that handles tel: links ("" when there is none), as
    // xdg-mime tells; nothing when xdg-mime could not be asked.
    static std::optional<QString> telLinkProgram();
};

} // namespace ves
