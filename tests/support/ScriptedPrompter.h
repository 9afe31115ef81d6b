#pragma once

#include "platform/Prompter.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace ves::test {

// A Prompter that plays a script: each prompt the program shows must be the next one the
// test expected, with the exact text, title, buttons and icon. A prompt that was not
// scripted, or that differs, fails the test and shows what was asked. An action can be
// attached to a step; it runs while the prompt is "open", as the user's other clicks and
// the timers would run inside a real modal box.
class ScriptedPrompter : public Prompter {
public:
    using Action = std::function<void()>;

    ScriptedPrompter& expectMessage(const QString& text, const QString& title = ApplicationTitle,
                                    Buttons buttons = Buttons::Ok, Icon icon = Icon::None, Answer answer = Answer::Ok,
                                    Action whileOpen = {});
    // Shorthand for a message box answered by its first button.
    ScriptedPrompter& expectMessage(const QString& text, Answer answer);
    ScriptedPrompter& expectInput(const QString& prompt, const QString& title, const QString& defaultText,
                                  const QString& answer, Action whileOpen = {});
    ScriptedPrompter& expectHiddenInput(const QString& prompt, const QString& title, const QString& answer,
                                        Action whileOpen = {});

    // Fails the test for every scripted prompt that was never shown, then forgets them.
    void verifyDone();
    bool done() const { return m_script.empty(); }
    // Everything shown so far, one line per prompt, for failure messages.
    const QStringList& shown() const { return m_shown; }
    int beeps() const { return m_beeps; }

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString hiddenInput(const QString& prompt, const QString& title) override;
    void beep() override { ++m_beeps; }

private:
    enum class Kind { Message, Input, HiddenInput };
    struct Step {
        Kind kind;
        QString text;
        QString title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        QString defaultText;
        Answer answer = Answer::Ok;
        QString typed;
        Action whileOpen;
    };
    std::optional<Step> take(Kind kind, const QString& text, const QString& title, Buttons buttons, Icon icon,
                             const QString& defaultText);
    static QString describe(Kind kind, const QString& text, const QString& title, Buttons buttons, Icon icon,
                            const QString& defaultText);

    std::deque<Step> m_script;
    QStringList m_shown;
    int m_beeps = 0;
};

} // namespace ves::test
