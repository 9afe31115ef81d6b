#include "contacts/TextDecoding.h"

#include "store/Cp1252.h"

#include <QStringDecoder>
#include <QStringList>

#include <unicode/ucsdet.h>

#include <algorithm>
#include <memory>

namespace ves::contacts {

namespace {

bool isUtf8Name(const QString& name)
{
    return name == u"utf-8" || name == u"utf8";
}

// Zero bytes in every other place of the first lines, and only there: UTF-16 without a
// byte-order mark (each ASCII character, of which a contacts file has many, has a zero high
// byte; text in an 8-bit character set has no zero byte at all).
std::optional<QStringDecoder::Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    const qsizetype sample = std::min<qsizetype>(bytes.size(), 4096) & ~qsizetype(1);
    if (sample < 8)
        return std::nullopt;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    for (qsizetype i = 0; i < sample; i += 2) {
        evenZeros += bytes[i] == '\0';
        oddZeros += bytes[i + 1] == '\0';
    }
    const qsizetype pairs = sample / 2;
    if (oddZeros * 10 >= pairs && evenZeros * 100 < pairs)
        return QStringDecoder::Utf16LE;
    if (evenZeros * 10 >= pairs && oddZeros * 100 < pairs)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

} // namespace

bool knowsCharset(const QString& charset)
{
    return !charset.trimmed().isEmpty() && QStringDecoder(charset.trimmed().toLatin1().constData()).isValid();
}

bool isUtf8(QByteArrayView bytes)
{
    // Checked byte by byte (no text is made): no overlong forms, no surrogates, nothing past
    // U+10FFFF.
    const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = byte[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + more >= size)
            return false; // cut short at the end
        if (byte[i + 1] < low || byte[i + 1] > high)
            return false;
        for (int k = 2; k <= more; ++k) {
            if (byte[i + k] < 0x80 || byte[i + k] > 0xBF)
                return false;
        }
        i += more + 1;
    }
    return true;
}

QString decodeText(QByteArrayView bytes, const QString& charset)
{
    const QString name = charset.trimmed().toLower();
    if (!name.isEmpty() && !isUtf8Name(name)) {
        QStringDecoder declared(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
        if (declared.isValid())
            return declared(bytes);
    }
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
    if (const auto encoding = unmarkedUtf16(bytes)) {
        QStringDecoder utf16(*encoding);
        return QString(utf16(bytes)).toUtf8();
    }
    return bytes;
}

std::optional<QString> likelyCharset(QByteArrayView bytes)
{
    if (bytes.isEmpty() || isUtf8(bytes))
        return std::nullopt;
    const QString westernDefault = QStringLiteral("windows-1252");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status), &ucsdet_close);
    if (U_FAILURE(status))
        return westernDefault;
    const QByteArrayView sample = bytes.first(std::min<qsizetype>(bytes.size(), 1 << 20));
    ucsdet_setText(detector.get(), sample.data(), static_cast<int32_t>(sample.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status))
        return westernDefault;
    // The detector's best guesses, less those the bytes cannot be: UTF-8 and UTF-16 (told apart
    // before), a character set the bytes do not decode in, and an East Asian one it is not sure
    // of (short Cyrillic or Western text looks like GB18030 or EUC-JP to it).
    static const QStringList eastAsian{QStringLiteral("GB18030"),     QStringLiteral("EUC-JP"),
                                       QStringLiteral("EUC-KR"),      QStringLiteral("Shift_JIS"),
                                       QStringLiteral("Big5"),        QStringLiteral("ISO-2022-JP"),
                                       QStringLiteral("ISO-2022-KR"), QStringLiteral("ISO-2022-CN")};
    for (int32_t i = 0; i < count; ++i) {
        UErrorCode matchStatus = U_ZERO_ERROR;
        const QString name = QString::fromLatin1(ucsdet_getName(matches[i], &matchStatus));
        const int32_t confidence = ucsdet_getConfidence(matches[i], &matchStatus);
        if (U_FAILURE(matchStatus) || name.startsWith(QStringLiteral("UTF"), Qt::CaseInsensitive)
            || (eastAsian.contains(name, Qt::CaseInsensitive) && confidence < 50) || !knowsCharset(name))
            continue;
        QStringDecoder decoder(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
        const QString text = decoder(sample);
        if (decoder.hasError() || text.contains(QChar::ReplacementCharacter))
            continue;
        // Western text that Windows programs wrote in their code page, which holds all of
        // ISO-8859-1's letters and reads the rest right.
        return name.compare(u"ISO-8859-1", Qt::CaseInsensitive) == 0 ? westernDefault : name;
    }
    return westernDefault;
}

bool isBlank(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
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
    return controls * 20 > head.size(); // more than one in twenty
}

} // namespace ves::contacts
