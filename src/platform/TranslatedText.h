#pragma once

#include <QCoreApplication>
#include <QString>

namespace ves {

// The context of the program's own texts in the translation files.
inline constexpr char TextContext[] = "Vesmarin";

// A text the user reads, kept as its English source (marked for lupdate with
// QT_TRANSLATE_NOOP("Vesmarin", ...)) and put in the user's language each time it is used, so
// that a constant made before the translations are installed still shows translated.
class TranslatedText {
public:
    constexpr explicit TranslatedText(const char* source)
        : m_source(source)
    {}
    operator QString() const { return QCoreApplication::translate(TextContext, m_source); }
    QString text() const { return *this; }
    const char* source() const { return m_source; }

private:
    const char* m_source;
};

} // namespace ves
