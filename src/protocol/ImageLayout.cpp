/*
 * Implements the run table that ImageLayout.h describes. Field, Bytes, FieldMajor and Fixed append
 * runs or fixed bytes and return the layout, so a model's map can be built as one chain of calls.
 * Unpack and Pack walk the same run list in the order the runs were added, copying bytes between
 * the image and the preset struct, so where two runs share a target byte the later run wins. Fixed
 * bytes are only written by Pack and are never read back by Unpack. Coverage reports how many runs
 * land on each image byte.
 */
#include "ImageLayout.h"

#include <cassert>
#include <cstring>

namespace layout {

ImageLayout& ImageLayout::Field(int imageOffset, size_t recordOffset, size_t recordStep, int count,
                                int imageStep, uint8_t (*onParse)(uint8_t))
{
    assert(imageOffset >= 0 && count >= 0);
    // The last element of the run must fall inside the image; for example offset 10, count 4 and
    // step 3 end at 19. These checks are assertions only, so release builds accept out-of-range
    // runs.
    assert(count == 0 || imageOffset + (count - 1) * imageStep < m_imageLength);
    m_runs.push_back({imageOffset, imageStep, recordOffset, recordStep, count, 1, onParse});
    return *this;
}

ImageLayout& ImageLayout::Bytes(int imageOffset, size_t recordOffset, int width)
{
    assert(imageOffset >= 0 && imageOffset + width <= m_imageLength);
    // A block is stored as one run with count 1 and step 0; its width above 1 is what sends it
    // down the memcpy path, which never applies onParse.
    m_runs.push_back({imageOffset, 0, recordOffset, 0, 1, width, nullptr});
    return *this;
}

ImageLayout& ImageLayout::FieldMajor(int imageOffset, size_t arrayOffset, size_t recordSize, int count,
                                     int firstField, int nFields, int fieldStride)
{
    // With the default stride each field's run starts right after the previous one: count 10,
    // three fields at offset 100 give runs at 100, 110 and 120.
    if (fieldStride < 0)
        fieldStride = count;
    for (int f = 0; f < nFields; ++f)
        Field(imageOffset + f * fieldStride, arrayOffset + static_cast<size_t>(firstField + f), recordSize, count);
    return *this;
}

ImageLayout& ImageLayout::Fixed(int imageOffset, std::initializer_list<uint8_t> bytes)
{
    int off = imageOffset;
    for (uint8_t b : bytes) {
        assert(off >= 0 && off < m_imageLength);
        m_fixed.push_back({off++, b});
    }
    return *this;
}

void ImageLayout::Unpack(const uint8_t* image, void* preset) const
{
    auto* dst = static_cast<uint8_t*>(preset);
    for (const FieldRun& r : m_runs) {
        if (r.width != 1) {
            std::memcpy(dst + r.recordOffset, image + r.imageOffset, static_cast<size_t>(r.width));
            continue;
        }
        for (int i = 0; i < r.count; ++i) {
            uint8_t v = image[r.imageOffset + i * r.imageStep];
            // onParse filters only per-byte runs; with AsFlag a stored 5 becomes 1.
            dst[r.recordOffset + static_cast<size_t>(i) * r.recordStep] = r.onParse ? r.onParse(v) : v;
        }
    }
}

void ImageLayout::Pack(const void* preset, uint8_t* image) const
{
    const auto* src = static_cast<const uint8_t*>(preset);
    for (const FieldRun& r : m_runs) {
        if (r.width != 1) {
            std::memcpy(image + r.imageOffset, src + r.recordOffset, static_cast<size_t>(r.width));
            continue;
        }
        for (int i = 0; i < r.count; ++i)
            image[r.imageOffset + i * r.imageStep] = src[r.recordOffset + static_cast<size_t>(i) * r.recordStep];
    }
    // Fixed bytes go last, so they override any run that writes the same offset.
    for (const FixedByte& f : m_fixed)
        image[f.offset] = f.value;
}

std::vector<int> ImageLayout::Coverage() const
{
    std::vector<int> cov(static_cast<size_t>(m_imageLength), 0);
    for (const FieldRun& r : m_runs) {
        if (r.width != 1) {
            for (int k = 0; k < r.width; ++k)
                ++cov[static_cast<size_t>(r.imageOffset + k)];
            continue;
        }
        // A 0 marks a byte Pack leaves untouched and above 1 marks overlapping runs; fixed bytes
        // are not counted.
        for (int i = 0; i < r.count; ++i)
            ++cov[static_cast<size_t>(r.imageOffset + i * r.imageStep)];
    }
    return cov;
}

} // namespace layout
