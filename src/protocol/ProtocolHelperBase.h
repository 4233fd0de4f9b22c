// The interface every model's preset holder implements: image parse/serialise,
// defaults, readable dump and the file writers built on them.
#pragma once

#include <QString>

class ProtocolHelperBase
{
public:
    // Largest work buffer the file writers use.
    static constexpr int kMaxFileBuffer = 131072;

    virtual ~ProtocolHelperBase() = default;

    virtual int Parse(const unsigned char* data, int len) = 0;
    virtual int Serialize(unsigned char* buf, int& len) = 0;
    virtual void Reset() = 0;
    virtual int ReadableSerialize(char* buf, int& len) = 0;
    virtual int ToFile(const char* path) = 0;
    virtual int ToReadableFile(const char* path) = 0;
    virtual QString GetPresetName() = 0;
    virtual void SetPresetIndex(int index) { (void)index; }

protected:
    // Shared bodies of ToFile / ToReadableFile: a zero-filled work buffer of
    // `bufSize` bytes (at most kMaxFileBuffer), the write of exactly the bytes
    // produced, -1 when the file cannot be opened, -2 (empty file) when the
    // image or dump does not fit.
    int WriteImageFile(const char* path, int bufSize);
    int WriteDumpFile(const char* path, int bufSize);

    // A name field of `width` bytes read up to its first NUL, never past the field.
    static QString NameFromField(const unsigned char* field, int width);
    static QString NameFromField(const char* field, int width)
    {
        return NameFromField(reinterpret_cast<const unsigned char*>(field), width);
    }
};
