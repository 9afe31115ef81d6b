#pragma once

#include <QString>

#include <functional>

namespace ves {

// Notices on the desktop, outside the program's windows: the desktop's notification service
// shows them where the user sees them while he works in another program, on another workspace,
// or with the program's windows minimized.
class Notifier {
public:
    struct Notice {
        QString summary; // one line: what happened
        QString body;    // more about it; may be empty
    };
    using Activated = std::function<void()>;

    virtual ~Notifier() = default;

    // Shows `notice` with the program's name and icon. `activated` runs when the user clicks
    // the notice (its default action), at most once. Without a notification service nothing
    // happens and nothing is reported: the program's own windows say everything the notice says.
    virtual void notify(const Notice& notice, Activated activated) = 0;
};

} // namespace ves
