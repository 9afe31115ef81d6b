#pragma once

#include "platform/PhoneHandover.h"

#include <QString>

#include <optional>

namespace ves {

// The desktop's handler for tel: links, reached through xdg-open. The desktop is asked first
// which program is its default for x-scheme-handler/tel (xdg-mime): with none, xdg-open would pass
// the link on to a web browser, so it is not handed over at all. Then xdg-open opens the link, and
// its exit status says whether the phone program took it: a program that cannot be started, or
// that refuses the link, makes it fail. A desktop of no known kind runs the program itself until
// it ends; an opener still running after a few seconds has started the program, which counts as
// taken. The window's events are handled while the desktop answers.
class QtPhoneHandover : public PhoneHandover {
public:
    bool handOver(const QUrl& telLink) override;

    // The desktop entry of the program that handles tel: links ("" when there is none), as
    // xdg-mime tells; nothing when xdg-mime could not be asked.
    static std::optional<QString> telLinkProgram();
};

} // namespace ves
