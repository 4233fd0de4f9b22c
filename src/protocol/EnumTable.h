// Code <-> text conversion over a static table, shared by every enum converter:
// codes outside the table give "", texts not in it (exact, case-sensitive) give 0.
#pragma once

#include <cstddef>
#include <cstring>

namespace enumtable {

// table[i] is the text of code first + i.
template <size_t N>
const char* Text(const char* const (&table)[N], int code, int first = 0)
{
    const int i = code - first;
    if (i < 0 || i >= static_cast<int>(N))
        return "";
    return table[i];
}

template <size_t N>
int Code(const char* const (&table)[N], const char* text, int first = 0)
{
    if (!text)
        return 0;
    for (size_t i = 0; i < N; ++i) {
        if (std::strcmp(table[i], text) == 0)
            return first + static_cast<int>(i);
    }
    return 0;
}

// Signed <-> unsigned offset converters (transpose: centre 12, octave: centre 4).
inline unsigned char ToUnsigned(signed char v, int centre)
{
    return (v >= -centre && v <= centre) ? static_cast<unsigned char>(v + centre) : 0;
}
inline signed char ToSigned(unsigned char v, int centre)
{
    return (v <= 2 * centre) ? static_cast<signed char>(v - centre) : 0;
}

} // namespace enumtable
