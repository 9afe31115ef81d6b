/*
 * Defines the store fixture's helpers: users-book bytes built from names, names read back from
 * whole records, and a file's permission bits read with stat.
 */
#include "StoreTest.h"

#include "store/Records.h"

#include <sys/stat.h>
#include <unistd.h>

namespace ves::test {

QByteArray StoreTest::users(const QStringList& names)
{
    QByteArray bytes;
    for (const QString& name : names)
        bytes += encodeRecord(UserRecord{name, QStringLiteral("555-0100"), {}, {}, {}, {}});
    return bytes;
}

QStringList StoreTest::namesIn(const QByteArray& bytes)
{
    const int length = RecordTraits<UserRecord>::Length;
    QStringList names;
    // at + length <= size stops before a trailing partial record.
    for (qsizetype at = 0; at + length <= bytes.size(); at += length)
        names << decodeRecord<UserRecord>(QByteArrayView(bytes).sliced(at, length)).Name.trimmed();
    return names;
}

int StoreTest::modeOf(const QString& fileName) const
{
    struct stat info;
    if (::stat(QFile::encodeName(path(fileName)).constData(), &info) != 0)
        return -1;
    // −1 marks a failed stat; the mask 07777 keeps the permission and special bits and drops the
    // file type.
    return info.st_mode & 07777;
}

bool runningAsSuperuser()
{
    return ::geteuid() == 0;
}

} // namespace ves::test
