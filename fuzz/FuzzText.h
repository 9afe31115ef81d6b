#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace ves::fuzz {

// The input as a user's text: the first byte chooses how the rest is read, as UTF-8 (what a
// text box gives for typed text) or byte by byte as Latin-1 (every code below 256).
inline QString textOf(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const char* text = reinterpret_cast<const char*>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    return (data[0] & 1) ? QString::fromLatin1(text, length) : QString::fromUtf8(text, length);
}

} // namespace ves::fuzz
