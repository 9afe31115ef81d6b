#pragma once

#include "shell/lists/FieldSpan.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <span>
#include <string>

namespace ves {

// A Find's text looked for in fields as stored (Windows-1252), without decoding them. A field
// contains the text when the text, exactly as typed (blanks included), occurs in it as stored
// (padding included; never across two fields), capitals and small letters alike - the Unicode
// case folding Qt compares with, so that the answer is the one QString::contains gives with
// Qt::CaseInsensitive on the decoded field: "Straße" finds "STRAßE" and the Greek mu finds the
// micro sign. An empty text is in no field.
class StoredTextSearch {
public:
    explicit StoredTextSearch(const QString& text);

    const QString& text() const { return m_text; }
    bool fieldContains(QByteArrayView field) const;
    // Whether one of `fields` of the stored `record` contains the text.
    bool anyFieldContains(QByteArrayView record, std::span<const FieldSpan> fields) const;

private:
    QString m_text;
    std::u16string m_folded;               // the text case-folded; empty when it can match nothing
    std::array<bool, 256> m_startsMatch{}; // the stored bytes that fold to its first character
};

} // namespace ves
