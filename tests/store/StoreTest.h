#pragma once

#include "WindowTest.h"
#include "store/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ves::test {

// The record store's tests run in a fresh temporary working folder, as the program does in its own.
class StoreTest : public WindowTest {
protected:
    // The bytes of Book.dat records whose names are `names`, in that order.
    static QByteArray users(const QStringList& names);
    // The trimmed names of the users in `bytes` (whole records only).
    static QStringList namesIn(const QByteArray& bytes);
    // The permission bits of a file in the working folder.
    int modeOf(const QString& fileName) const;
};

// A superuser may write where the permissions say no; tests of refused access skip then.
bool runningAsSuperuser();

} // namespace ves::test
