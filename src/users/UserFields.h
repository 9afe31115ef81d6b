#pragma once

#include "store/Blanks.h"
#include "store/Records.h"

#include <QString>

namespace ves {

// Where a field lies inside a stored user record.
struct FieldSpan {
    int offset;
    int width;
};

constexpr FieldSpan userFieldSpan(QString UserRecord::*member)
{
    int offset = 0;
    for (const auto& field : RecordTraits<UserRecord>::Fields) {
        if (field.member == member)
            return {offset, field.width};
        offset += field.width;
    }
    return {offset, 0};
}

} // namespace ves
