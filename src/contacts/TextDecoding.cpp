#include "contacts/TextDecoding.h"

#include "store/Cp1252.h"

#include <QStringDecoder>

#include <algorithm>

namespace ves::contacts {

QString decodeText(QByteArrayView bytes, const QString& charset)
{
    const QString name = charset.trimmed().toLower();
    if (name == u"iso-8859-1" || name == u"latin1" || name == u"latin-1")
        return QString::fromLatin1(bytes);
    if (name == u"windows-1252" || name == u"cp1252")
        return fromCp1252(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return fromCp1252(bytes);
    return text;
}

QByteArray withoutByteOrderMark(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return QString(utf16(QByteArrayView(bytes).sliced(2))).toUtf8();
    }
    return bytes;
}

bool looksBinary(QByteArrayView bytes)
{
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 4096));
    if (head.contains('\0'))
        return true;
    const auto controls = std::count_if(head.begin(), head.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\r' && byte != '\n' && byte != '\t' && byte != '\f';
    });
    return controls * 20 > head.size();  // more than one in twenty
}

} // namespace ves::contacts
