// Describes a preset image as runs of one record field across several controls,
// so that parsing and serialising are one loop over data instead of
// hand-written copies per model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace layout {

// One run: `count` controls, control i's field (width bytes) lives at
// image[imageOffset + i*imageStep] and at preset[recordOffset + i*recordStep].
struct FieldRun
{
    int imageOffset;
    int imageStep;
    size_t recordOffset;
    size_t recordStep;
    int count;
    int width;
    // Applied to every byte read from the image (for example flags kept as 0/1); may be null.
    uint8_t (*onParse)(uint8_t);
};

inline uint8_t AsFlag(uint8_t v) { return v ? 1 : 0; }

// A model's image map, built once. Offsets into the preset are byte offsets
// inside the struct that holds all of the model's records.
class ImageLayout
{
public:
    explicit ImageLayout(int imageLength) : m_imageLength(imageLength) {}

    int ImageLength() const { return m_imageLength; }

    // One field of `count` records of size `recordStep` starting at `recordOffset`,
    // stored in consecutive image bytes (or `imageStep` apart).
    ImageLayout& Field(int imageOffset, size_t recordOffset, size_t recordStep, int count,
                       int imageStep = 1, uint8_t (*onParse)(uint8_t) = nullptr);

    // A multi-byte field (a name) copied as a block.
    ImageLayout& Bytes(int imageOffset, size_t recordOffset, int width);

    // The common "all controls' field 0, then all their field 1, ..." block:
    // fields `firstField` .. `firstField+nFields-1` of `count` records, each field's
    // run `count` bytes long (or `fieldStride` when the image leaves gaps).
    ImageLayout& FieldMajor(int imageOffset, size_t arrayOffset, size_t recordSize, int count,
                            int firstField, int nFields, int fieldStride = -1);

    // Byte written by Serialize regardless of the records.
    ImageLayout& Fixed(int imageOffset, std::initializer_list<uint8_t> bytes);

    // Copies every run from the image into the preset (image must hold ImageLength bytes).
    void Unpack(const uint8_t* image, void* preset) const;
    // Writes every run and fixed byte; bytes no run covers are left as they are,
    // so callers clear the image first.
    void Pack(const void* preset, uint8_t* image) const;

    // For tests and checks: how many runs write each image byte.
    std::vector<int> Coverage() const;

    const std::vector<FieldRun>& Runs() const { return m_runs; }

private:
    struct FixedByte
    {
        int offset;
        uint8_t value;
    };
    int m_imageLength;
    std::vector<FieldRun> m_runs;
    std::vector<FixedByte> m_fixed;
};

} // namespace layout
