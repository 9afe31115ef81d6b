#pragma once

#include <QString>

namespace ves {

// The application's own title: message and input boxes without a title of their own show it.
inline const QString ApplicationTitle = QStringLiteral("Vesmarin");

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information };

// Modal message boxes, input boxes and the system beep. Closing a box counts as Cancel
// (for Yes/No boxes, which have no Cancel, closing counts as No).
class Prompter {
public:
    virtual ~Prompter() = default;

    // An empty title means the application's title.
    virtual Answer message(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None) = 0;

    // Returns the typed text, or an empty text when cancelled.
    virtual QString input(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) = 0;

    // Like input(), but the entry field hides what is typed and there is no default text.
    virtual QString hiddenInput(const QString& prompt, const QString& title = {}) = 0;

    virtual void beep() = 0;
};

} // namespace ves
