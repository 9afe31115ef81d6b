#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace ves {

// The text of every field is Windows-1252, one byte per character. A character outside
// that code page is written as '?'. Bytes that the code page leaves undefined read back
// as the control character of the same value.
QByteArray toCp1252(const QString& text);
QString fromCp1252(QByteArrayView bytes);

// The bytes of a field: the value encoded, then filled with blanks or cut to width.
QByteArray fitField(const QString& value, int width);

} // namespace ves
