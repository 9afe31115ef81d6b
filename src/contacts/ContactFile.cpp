/*
 * Reads a contacts file's bytes after checking its kind and size, picks vCard or CSV by name or by
 * content, and reads contacts one at a time through a stream that wraps either reader.
 * readContactsBytes comes first; formatOfFile and ContactStream then work on its bytes, and
 * readContactsFile drives a stream to the end through readAll. Writing goes the other way, picking
 * the vCard or CSV writer by format.
 */
#include "contacts/ContactFile.h"

#include "contacts/VCardWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves::contacts {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notPlainFile()
{
    return QCoreApplication::translate("Vesmarin", "It is not a plain file (a folder, pipe or device is never read).");
}

} // namespace

ContactFileBytes readContactsBytes(const QString& fileName)
{
    ContactFileBytes read;
    const QByteArray name = QFile::encodeName(fileName);
    // stat follows a link, so the kind checked is that of what the name leads to.
    struct stat info {};
    // Where the name leads, before anything is opened: a device is not even opened.
    if (::stat(name.constData(), &info) != 0) {
        read.error = systemReason(errno);
        return read;
    }
    if (!S_ISREG(info.st_mode)) {
        read.error = notPlainFile();
        return read;
    }
    // Without waiting: a pipe put in its place meanwhile opens at once, and is refused below.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        read.error = systemReason(errno);
        return read;
    }
    // Checked again on the opened descriptor: the name may lead elsewhere than when stat ran, and
    // only this check covers what is actually read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.error = notPlainFile();
        ::close(fd);
        return read;
    }
    if (info.st_size > MaxContactsFileBytes) {
        read.error = QCoreApplication::translate("Vesmarin", "It is too large to be a contacts file.");
        ::close(fd);
        return read;
    }
    // Up to one byte past the limit, so that a file that grew meanwhile is still refused.
    read.bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    while (filled < read.bytes.size()) {
        const ssize_t got = ::read(fd, read.bytes.data() + filled, static_cast<size_t>(read.bytes.size() - filled));
        // A read broken off by a signal is retried; any other error drops what was read.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.error = systemReason(errno);
            read.bytes.clear();
            ::close(fd);
            return read;
        }
        if (got == 0)
            break;
        filled += got;
        // A full buffer doubles, capped one byte past the limit. A file stated at 10 bytes gets
        // 11; if all 11 come, 22, then 44, until read returns 0.
        if (filled == read.bytes.size() && read.bytes.size() <= MaxContactsFileBytes)
            read.bytes.resize(std::min<qsizetype>(read.bytes.size() * 2, MaxContactsFileBytes + 1));
    }
    ::close(fd);
    // Reached only when the file grew past the limit while being read, as the buffer never holds
    // more than one byte over it.
    if (filled > MaxContactsFileBytes) {
        read.error = QCoreApplication::translate("Vesmarin", "It is too large to be a contacts file.");
        read.bytes.clear();
        return read;
    }
    read.bytes.resize(filled);
    return read;
}

std::optional<ContactFormat> formatOfName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"vcf" || suffix == u"vcard")
        return ContactFormat::VCard;
    if (suffix == u"csv")
        return ContactFormat::Csv;
    return std::nullopt;
}

ContactFormat formatOfFile(const QString& fileName, const QByteArray& bytes)
{
    if (const auto format = formatOfName(fileName))
        return *format;
    return looksLikeVCard(bytes) ? ContactFormat::VCard : ContactFormat::Csv;
}

qsizetype estimatedContacts(ContactFormat format, const QByteArray& bytes)
{
    // Only the all-capital and all-small spellings are counted; a mixed-case BEGIN is not.
    if (format == ContactFormat::VCard)
        return bytes.count("BEGIN:VCARD") + bytes.count("begin:vcard");
    // Line feeds, or carriage returns when there are none, so a header line counts and a last line
    // without a break does not.
    return bytes.count('\n') + (bytes.count('\n') == 0 ? bytes.count('\r') : 0);
}

ContactStream::ContactStream(ContactFormat format, const QByteArray& bytes, const QString& charset,
                             const std::optional<CsvColumns>& columns)
    : m_stream(format == ContactFormat::VCard
                   ? std::variant<VCardStream, CsvContactStream>(std::in_place_type<VCardStream>, bytes, charset)
                   : std::variant<VCardStream, CsvContactStream>(std::in_place_type<CsvContactStream>, bytes, charset,
                                                                 columns))
{}

std::optional<Contact> ContactStream::next()
{
    return std::visit([](auto& stream) { return stream.next(); }, m_stream);
}

const QString& ContactStream::error() const
{
    return std::visit([](const auto& stream) -> const QString& { return stream.error(); }, m_stream);
}

qsizetype ContactStream::position() const
{
    return std::visit([](const auto& stream) { return stream.position(); }, m_stream);
}

qsizetype ContactStream::size() const
{
    return std::visit([](const auto& stream) { return stream.size(); }, m_stream);
}

QByteArray ContactStream::undeclaredText() const
{
    // A CSV stream has no such text, so an empty array is returned.
    const auto* cards = std::get_if<VCardStream>(&m_stream);
    return cards ? cards->undeclaredText() : QByteArray();
}

ContactsRead readContactsFile(const QString& fileName, const QByteArray& bytes, const QString& charset)
{
    ContactStream stream(formatOfFile(fileName, bytes), bytes, charset);
    return readAll(stream);
}

QByteArray writeContactsFile(ContactFormat format, const std::vector<Contact>& contacts)
{
    return format == ContactFormat::VCard ? writeVCards(contacts) : writeCsvContacts(contacts);
}

} // namespace ves::contacts
