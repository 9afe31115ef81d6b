/*
 * Helpers for the crash and fault tests. WorkFolder makes a fresh temporary folder the working
 * folder while it lives, so the file helpers can use bare names. makeRecords builds fixed-length
 * records, and recordAt, without and reversed cut them up by offset, counting records from 1.
 */
#include "CrashFiles.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace ves::crash {

namespace {

// Kills and faults are about what a process leaves in its files, not about the disk: a folder
// in memory (where a sync costs nothing) keeps thousands of runs quick.
QString folderTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    // /dev/shm is used only if it is a writable directory; otherwise the system temporary folder
    // is used.
    const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return base + QStringLiteral("/vesmarin-crash-XXXXXX");
}

} // namespace

WorkFolder::WorkFolder()
    : m_folder(folderTemplate())
    , m_previous(QDir::currentPath())
{
    // If the folder could not be made, the working folder stays as it was; callers check valid().
    if (m_folder.isValid())
        QDir::setCurrent(m_folder.path());
}

WorkFolder::~WorkFolder()
{
    QDir::setCurrent(m_previous);
}

void WorkFolder::clear() const
{
    QDir here(m_folder.path());
    // Hidden is included so dot-files are removed too.
    for (const QString& name : here.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (QFileInfo(here.filePath(name)).isDir())
            QDir(here.filePath(name)).removeRecursively();
        else
            here.remove(name);
    }
}

std::optional<QByteArray> contentsOf(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void putFile(const QString& fileName, const QByteArray& bytes)
{
    // O_TRUNC keeps an existing file's inode. A failed open or a short write aborts, so no test
    // runs on a half-built setup.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), bytes.size()) != bytes.size())
        std::abort();
    ::close(fd);
}

QStringList filesHere()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray makeRecords(int count, int length, int seed)
{
    QByteArray records;
    records.reserve(qsizetype(count) * length);
    for (int n = 1; n <= count; ++n) {
        // The seed and number prefix keeps records distinct: seed 3, n 2 gives "s3 record 2 " (12
        // bytes). left(length) cuts any prefix longer than length.
        QByteArray record = QStringLiteral("s%1 record %2 ").arg(seed).arg(n).toLatin1();
        while (record.size() < length)
            record.append(char('a' + (n * 7 + record.size() + seed) % 26));
        records.append(record.left(length));
    }
    return records;
}

QByteArray recordAt(const QByteArray& records, int length, int n)
{
    return records.mid(qsizetype(n - 1) * length, length);
}

QByteArray without(const QByteArray& records, int length, int n)
{
    QByteArray rest = records;
    rest.remove(qsizetype(n - 1) * length, length);
    return rest;
}

QByteArray reversed(const QByteArray& records, int length)
{
    QByteArray result;
    // Walks back in steps of length from the last length bytes, down to offset 0.
    for (qsizetype at = records.size() - length; at >= 0; at -= length)
        result.append(records.mid(at, length));
    return result;
}

} // namespace ves::crash
