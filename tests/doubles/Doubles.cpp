/*
 * Implements the recording printer and the in-memory settings. While failing is set, each printer
 * call stores the same error text and returns false. A failing endDocument also drops the pending
 * lines and font, so a failed job leaves nothing for the next one. Otherwise endDocument moves the
 * pending lines and font into the finished jobs. Settings join application, section and key
 * through keyOf into one hash key.
 */
#include "Doubles.h"

#include <utility>

namespace ves::test {

bool RecordingPrinter::printLine(const QString& text)
{
    if (failing) {
        m_error = QStringLiteral("No printer is installed.");
        return false;
    }
    pending << text;
    return true;
}

bool RecordingPrinter::endDocument()
{
    if (failing) {
        m_error = QStringLiteral("No printer is installed.");
        pending.clear();
        pendingFont = Font::Default;
        return false;
    }
    jobs.push_back(pending);
    // std::exchange stores this job's font and resets the pending one to Default in one step. The
    // next job therefore starts on Default unless useFont is called again.
    jobFonts.push_back(std::exchange(pendingFont, Font::Default));
    pending.clear();
    return true;
}

bool RecordingPrinter::printWindowImage(QWidget&)
{
    if (failing) {
        m_error = QStringLiteral("No printer is installed.");
        return false;
    }
    ++windowImages;
    return true;
}

QString MemorySettings::value(const QString& application, const QString& section, const QString& key,
                              const QString& defaultValue) const
{
    // A key that was never set gives back the caller's defaultValue.
    return values.value(keyOf(application, section, key), defaultValue);
}

void MemorySettings::setValue(const QString& application, const QString& section, const QString& key,
                              const QString& value)
{
    values.insert(keyOf(application, section, key), value);
}

} // namespace ves::test
