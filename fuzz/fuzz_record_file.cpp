// A data file of arbitrary bytes and size, read through the record store: counting, reading
// every record, decoding and encoding them, and deleting a record by rewrite.
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void putFile(const char* name, const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(fd >= 0 && ::write(fd, data, size) == static_cast<ssize_t>(size));
    ::close(fd);
}

template <class R>
void readAndRewrite(const std::uint8_t* data, std::size_t size)
{
    using Traits = ves::RecordTraits<R>;
    const QString name = QString::fromLatin1(Traits::DataFile);
    putFile(Traits::DataFile, data, size);

    ves::RecordFile file(name, Traits::Length);
    check(file.open().ok());
    const auto count = file.count();
    check(count.ok() && count.value() == static_cast<int>(size / Traits::Length));

    const auto all = file.readAll<R>();
    check(all.ok() && all.value().size() == std::size_t(count.value()));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int n = 1; n <= count.value(); ++n) {
        const QByteArray stored = bytes.mid(qsizetype(n - 1) * Traits::Length, Traits::Length);
        // Every byte reads back as the byte it was.
        check(ves::encodeRecord(all.value()[n - 1]) == stored);
    }
    if (count.value() > 0) {
        const auto last = file.read(count.value());
        check(last.ok() && last.value() == bytes.mid(qsizetype(count.value() - 1) * Traits::Length, Traits::Length));
    }
    check(!file.read(count.value() + 1).ok());

    // Deleting the first record leaves the other whole records, the partial end dropped.
    const auto kept = ves::replaceByRewrite(file, QString::fromLatin1(Traits::TempFile),
                                            [](int n, QByteArrayView) { return n != 1; });
    check(kept.ok() && kept.value() == std::max(count.value() - 1, 0));
    QFile result(name);
    check(result.open(QIODevice::ReadOnly));
    const qsizetype whole = qsizetype(count.value()) * Traits::Length;
    check(result.readAll() == (count.value() > 0 ? bytes.mid(Traits::Length, whole - Traits::Length) : QByteArray()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/vesmarin-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/vesmarin-fuzz-XXXXXX"));
    static const bool entered = folder.isValid() && QDir::setCurrent(folder.path());
    check(entered);
    if (size == 0)
        return 0;
    // The first byte chooses the file; up to a few records of the largest kind follow.
    const std::size_t length = std::min<std::size_t>(size - 1, 4 * ves::RecordTraits<ves::MemoRecord>::Length);
    switch (data[0] % 4) {
    case 0:
        readAndRewrite<ves::UserRecord>(data + 1, length);
        break;
    case 1:
        readAndRewrite<ves::PhoneRecord>(data + 1, length);
        break;
    case 2:
        readAndRewrite<ves::MemoRecord>(data + 1, length);
        break;
    case 3:
        readAndRewrite<ves::LogRecord>(data + 1, length);
        break;
    }
    return 0;
}
