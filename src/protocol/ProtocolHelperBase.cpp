#include "ProtocolHelperBase.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Closes a stdio file when the scope ends.
struct FileCloser
{
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

thread_local unsigned char t_fileBuffer[ProtocolHelperBase::kMaxFileBuffer];
} // namespace

// Opens the file, lets `produce` fill the zeroed work buffer and writes the
// bytes it produced: -1 when the file cannot be opened, -2 when they do not fit.
template <class Produce>
static int WriteProducedFile(const char* path, int bufSize, Produce produce)
{
    FilePtr f(path ? std::fopen(path, "wb+") : nullptr);
    if (!f)
        return -1;
    if (bufSize > ProtocolHelperBase::kMaxFileBuffer)
        bufSize = ProtocolHelperBase::kMaxFileBuffer;
    std::memset(t_fileBuffer, 0, static_cast<size_t>(bufSize));
    int len = bufSize;
    if (produce(len) != 0)
        return -2;
    std::fwrite(t_fileBuffer, 1, static_cast<size_t>(len), f.get());
    return 0;
}

int ProtocolHelperBase::WriteImageFile(const char* path, int bufSize)
{
    return WriteProducedFile(path, bufSize, [this](int& len) { return Serialize(t_fileBuffer, len); });
}

int ProtocolHelperBase::WriteDumpFile(const char* path, int bufSize)
{
    char* text = reinterpret_cast<char*>(t_fileBuffer);
    return WriteProducedFile(path, bufSize, [this, text](int& len) { return ReadableSerialize(text, len); });
}

QString ProtocolHelperBase::NameFromField(const unsigned char* field, int width)
{
    if (!field || width <= 0)
        return QString();
    const void* end = std::memchr(field, 0, static_cast<size_t>(width));
    const int n = end ? static_cast<int>(static_cast<const unsigned char*>(end) - field) : width;
    return QString::fromUtf8(reinterpret_cast<const char*>(field), n);
}
