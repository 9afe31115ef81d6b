#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace ves::contacts {

// The text of a contacts file: UTF-8 (a byte-order mark is dropped); bytes that are not
// UTF-8 are taken as Windows-1252, as older programs wrote them. `charset` names the
// character set a file or value declares (empty: none declared).
QString decodeText(QByteArrayView bytes, const QString& charset = {});

// The bytes without a UTF-8 byte-order mark; UTF-16 with a byte-order mark becomes UTF-8.
QByteArray withoutByteOrderMark(const QByteArray& bytes);

// Whether the bytes look like a binary file rather than text (a NUL byte, or many control
// bytes near the start).
bool looksBinary(QByteArrayView bytes);

} // namespace ves::contacts
