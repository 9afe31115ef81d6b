#pragma once

#include "platform/TranslatedText.h"

class QAbstractButton;

namespace ves {

// Whether a record window (users book, address records, memos) is idle, viewing its records or
// adding one, and the captions of the two buttons that tell which: the make button reads
// "Finished/Save" while adding and the view button "Stop View" while viewing; otherwise each
// shows the window's own caption.
class WindowMode {
public:
    enum class Mode { Idle, Viewing, Adding };

    WindowMode(TranslatedText makeCaption, TranslatedText viewCaption);

    // The buttons whose captions follow the mode; the window's form owns them.
    void showOn(QAbstractButton& makeOrSaveButton, QAbstractButton& viewOrStopButton);
    // Enters `mode` and captions the buttons for it.
    void set(Mode mode);

    Mode current() const { return m_mode; }
    bool operator==(Mode mode) const { return m_mode == mode; }

private:
    TranslatedText m_makeCaption;
    TranslatedText m_viewCaption;
    QAbstractButton* m_makeOrSaveButton = nullptr;
    QAbstractButton* m_viewOrStopButton = nullptr;
    Mode m_mode = Mode::Idle;
};

} // namespace ves
