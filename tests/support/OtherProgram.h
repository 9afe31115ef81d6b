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

// One way another program changes a data file: its name for a test's trace, and the change,
// which writes the given records (at the end, over the file in place, or as a new file renamed
// over it). The window tests run their "another program changed the file" cases over these.
struct OtherProgramChange {
    const char* name;
    void (*apply)(const QString& path, const QByteArray& records);
};
inline const OtherProgramChange Appended{"appended", appendElsewhere};
inline const OtherProgramChange RewrittenInPlace{"rewritten in place", rewriteInPlaceElsewhere};
inline const OtherProgramChange Replaced{"replaced", replaceElsewhere};

// What a window says when the store refused a change because another program changed `file`
// meanwhile: `what` was not done, and why.
inline QString refusedElsewhere(const QString& what, const QString& file)
{
    return what + QStringLiteral("\r\n") + file
        + QStringLiteral(": Another program changed the file meanwhile, so nothing was written. The file has been "
                         "read again; please try once more.");
}

} // namespace ves::test
