#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace ves::crash {

// A fresh temporary folder as the working folder, for the length of a test.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    bool valid() const { return m_folder.isValid(); }
    // Removes everything in the folder.
    void clear() const;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

// The bytes of a file, or nothing when there is no such file.
std::optional<QByteArray> contentsOf(const QString& fileName);
// Writes the file whole, with mode 0600, keeping the file that is there (not a new one).
void putFile(const QString& fileName, const QByteArray& bytes);
// Names of the files in the working folder, sorted.
QStringList filesHere();

// `count` records of `length` bytes, each different from every other (printable text).
QByteArray makeRecords(int count, int length, int seed);
// Record n (from 1) of the records.
QByteArray recordAt(const QByteArray& records, int length, int n);
// The records without record n.
QByteArray without(const QByteArray& records, int length, int n);
// The records in the opposite order.
QByteArray reversed(const QByteArray& records, int length);

} // namespace ves::crash
