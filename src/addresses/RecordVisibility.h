#pragma once

#include "shell/lists/FieldSpan.h"
#include "shell/lists/Visibility.h"
#include "store/Records.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace ves {

// Where the owner lies in a stored address record.
inline constexpr FieldSpan PhoneOwnerField = fieldSpan(&PhoneRecord::Owner);

// A record is visible to `user` (the user box's text) when its owner, trimmed, is "All" or is
// the user's name trimmed, exactly: capitals and small letters differ. For "All" only the
// shared records are visible.
bool isVisibleTo(const PhoneRecord& record, const QString& user);

// The numbers (from 1, in file order) of the records visible to a user, decided on the owners
// as stored while the records pass by, piece by piece or one at a time: no record is decoded
// and no copy of the owners is made.
class VisibleRecordList {
public:
    // Records of `recordLength` bytes whose owner begins `ownerOffset` bytes in.
    VisibleRecordList(const QString& user, int recordLength, int ownerOffset = PhoneOwnerField.offset);

    // The next whole records, back to back (one record or a piece of the file); a partial one
    // at the end is left out.
    void take(QByteArrayView records);

    std::vector<int> numbers() && { return std::move(m_numbers); }

private:
    static constexpr int OwnerWidth = PhoneOwnerField.width;

    // `userCounts`: m_userCounts, decided once for a piece rather than for each owner.
    // A padded name as the words an owner is compared with.
    struct NameWords;
    static bool holds(const char* owner, const NameWords& name);
    template <bool userCounts>
    bool isVisible(const char* owner, const NameWords& shared, const NameWords& user) const;
    template <bool userCounts>
    void takeWhole(QByteArrayView records);

    // An owner that does not begin with a blank is trimmed only at its end: it is a name
    // exactly when it holds that name padded with blanks to the field's width. The padded
    // shared owner and user decide most owners by one comparison each; `holdable` is false
    // when no field holds the name (it is not storable, or longer than the field).
    struct PaddedName {
        char bytes[OwnerWidth];
        bool holdable;
    };
    static PaddedName paddedName(const QString& name);

    StoredVisibility m_visible;
    PaddedName m_shared;
    PaddedName m_user;
    // False when the user's comparison could only repeat the shared owner's or find nothing:
    // the user is "All" (as every View starts) or no field holds the name.
    bool m_userCounts;
    int m_length;
    int m_ownerOffset;
    int m_taken = 0;
    std::vector<int> m_numbers;
};

// The numbers (from 1) of the records visible to `user`, in file order, decided on the owners
// as stored: the Owner field of every record, back to back (PhoneOwnerField.width bytes each;
// a partial one at the end is left out).
std::vector<int> visibleRecordNumbers(QByteArrayView owners, const QString& user);

} // namespace ves
