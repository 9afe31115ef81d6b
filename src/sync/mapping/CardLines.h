#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ves::sync {

// One content line of a vCard: "item1.TEL;TYPE=HOME,VOICE:555-1234".
struct CardProperty {
    QByteArray raw;           // the line as the card gave it, folded, with its line end; empty once changed
    QByteArray group;         // "item1", or empty
    QByteArray name;          // upper case: "TEL"
    QList<QByteArray> params; // as written: "TYPE=HOME,VOICE"
    QString value;            // as written: escapes left in
};

// The lines of one vCard, for changing a few properties and keeping every other one byte for
// byte. Lines a change did not touch are written back as they came; changed and new lines are
// written in UTF-8, folded at 75 bytes, with CR LF.
class CardLines {
public:
    // The first card of the text; nothing when it has no BEGIN:VCARD ... END:VCARD.
    static std::optional<CardLines> parse(const QByteArray& text);
    // An empty card of that version ("3.0" or "4.0").
    static CardLines fresh(const QByteArray& version);

    QByteArray text() const;
    QByteArray version() const; // "3.0" when the card names none

    std::vector<CardProperty> properties; // between BEGIN:VCARD and END:VCARD

    // The index of the first property of that name, or -1.
    int indexOf(const QByteArray& name) const;
    // Puts a new property after the last one of the same name (or at the end).
    void insert(CardProperty property);
};

// A property built by the program: name, parameters and an already escaped value.
CardProperty newProperty(const QByteArray& name, const QList<QByteArray>& params, const QString& value);

// vCard text escapes: "\\", "\,", "\;" and line breaks as "\n".
QString escapedText(const QString& text);
QString unescapedText(const QString& value);
// A structured value (N, ADR) split at the semicolons that are not escaped, each part unescaped.
QStringList components(const QString& value);
QString joinedComponents(const QStringList& parts);

} // namespace ves::sync
