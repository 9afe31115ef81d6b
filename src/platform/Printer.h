#pragma once

#include <QString>

class QWidget;

namespace ves {

// The system's default printer. Lines are collected into one job until endDocument().
// Every operation returns false when the printer is missing or fails; lastError() then
// says why in words for the user. A failed job is discarded whole.
class Printer {
public:
    // The lettering of a job: the printer's default font, or a font whose characters are all
    // equally wide, for listings that line their values up by counting characters.
    enum class Font { Default, FixedPitch };

    virtual ~Printer() = default;

    // The font of the job under way, from its first line to endDocument(); every job starts in
    // the default font.
    virtual void useFont(Font font) = 0;

    // Prints text at the current position and moves to the next line. CR LF pairs inside
    // the text start new lines, a TAB moves to the next tab stop; no wrapping; a full page
    // continues on a new one.
    virtual bool printLine(const QString& text) = 0;

    // Sends the pages printed since the last endDocument() as one print job.
    virtual bool endDocument() = 0;

    // Prints the visible contents of the window as a picture on a page of its own, one job.
    virtual bool printWindowImage(QWidget& window) = 0;

    virtual QString lastError() const = 0;
};

} // namespace ves
