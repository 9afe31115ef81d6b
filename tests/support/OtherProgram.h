#pragma once

// Another program that changes a data file under a window, as a sync tool or a second copy of
// the program that ignores the lock would: it does not go through the window's handle.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

#include <gtest/gtest.h>

namespace ves::test {

// Adds records at the end of the file.
inline void appendElsewhere(const QString& path, const QByteArray& records)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_EQ(file.write(records), records.size());
}

// Writes the file anew in place (the same file, e.g. its records in another order).
inline void rewriteInPlaceElsewhere(const QString& path, const QByteArray& records)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    ASSERT_EQ(file.write(records), records.size());
}

// Renames a new file over the data file, as another program's delete, sort or restore does.
inline void replaceElsewhere(const QString& path, const QByteArray& records)
{
    const QString newFile = path + QStringLiteral(".other");
    {
        QFile file(newFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(records), records.size());
    }
    ASSERT_EQ(std::rename(QFile::encodeName(newFile).constData(), QFile::encodeName(path).constData()), 0);
}

} // namespace ves::test
