#pragma once

#include "store/Records.h"

#include <QByteArrayView>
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

// The field's bytes in a stored record.
inline QByteArrayView fieldOf(QByteArrayView record, FieldSpan span)
{
    return record.sliced(span.offset, span.width);
}

} // namespace ves
