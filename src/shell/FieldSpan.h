#pragma once

#include "store/Records.h"

#include <QString>

namespace ves {

// Where a field lies inside a stored record.
struct FieldSpan {
    int offset;
    int width;
};

template <class R>
constexpr FieldSpan fieldSpan(QString R::*member)
{
    int offset = 0;
    for (const auto& field : RecordTraits<R>::Fields) {
        if (field.member == member)
            return {offset, field.width};
        offset += field.width;
    }
    return {offset, 0};
}

} // namespace ves
