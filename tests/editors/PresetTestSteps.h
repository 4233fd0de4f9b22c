// Preset steps every editor test shares, the end-to-end ones included:
// serialising a model's preset into its image and filling a name field.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstring>

namespace editor_test {

// The image `helper` serialises into a zeroed buffer of `bufferSize` bytes,
// cut to the length it reports; empty when it refuses.
template <class Helper>
QByteArray SerializedImage(Helper& helper, int bufferSize)
{
    QByteArray out(bufferSize, '\0');
    int length = out.size();
    if (helper.Serialize(reinterpret_cast<unsigned char*>(out.data()), length) != 0)
        return QByteArray();
    return out.left(length);
}

// A name field: `name` cut to leave the field's closing NUL, the rest zeroed.
template <std::size_t N>
void SetName(char (&field)[N], const char* name)
{
    std::memset(field, 0, N);
    std::strncpy(field, name, N - 1);
}

} // namespace editor_test
