/*
 * Fills numbered runs into byte records. OrderRun and ScaleRun produce values through a RunWrite
 * callback and know nothing of storage. The Write* wrappers bind that callback to one byte offset,
 * or to an MSB/LSB pair, so position n goes to records[n] of a RecordSequence. The clamp helpers
 * turn typed numbers into range-limited ints.
 */
#include "kit/BatchRuns.h"

#include "CommUtils.h"

#include <QByteArray>
#include <QtGlobal>

namespace kit {

// Example: rising with start 125, top 127 and count 5 writes 125, 126, 127 and returns 3; falling
// from 2 writes 2, 1, 0. The bound is tested after each write, so once reached it is written
// exactly once.
int OrderRun(int count, bool descending, int start, int top, const RunWrite& write)
{
    if (descending ? start < 0 : start > top)
        return 0;
    int value = start;
    int written = 0;
    for (int position = 0; position < count; ++position) {
        write(position, value);
        ++written;
        if (descending ? value <= 0 : value >= top)
            break;
        value += descending ? -1 : 1;
    }
    return written;
}

int ScaleRun(int count, int scale, int start, int stepTable, const RunWrite& write)
{
    if (start < 0 || start > kTop7Bit || count <= 0)
        return 0;
    std::vector<unsigned char> steps(static_cast<std::size_t>(qMax(stepTable, 1)), 0);
    const int result = CCommUtils::GetScaleArray(static_cast<signed char>(scale), steps.data(), stepTable);
    Q_ASSERT_X(result == 0, "kit::ScaleRun", "scale or step table out of range");
    if (result != 0)
        return 0;
    int note = start;
    int written = 0;
    for (int position = 0; position < count; ++position) {
        write(position, note);
        ++written;
        // steps[0] is never added: the first position takes `start` itself and entry position + 1
        // leads to the next note, so at most stepTable notes are written.
        if (position + 1 >= stepTable)
            break;
        note += steps[static_cast<std::size_t>(position + 1)];
        // A note past 127 is not written; the run ends just before it.
        if (note > kTop7Bit)
            break;
    }
    return written;
}

int ClampNumber(long long value, int lo, int hi)
{
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return static_cast<int>(value);
}

int ClampDecimalText(const char* text, int lo, int hi)
{
    bool ok = false;
    // Overflow or any stray character makes toLongLong fail, and the value falls back to 0 before
    // clamping.
    long long value = QByteArray(text ? text : "").trimmed().toLongLong(&ok, 10);
    if (!ok)
        value = 0;
    return ClampNumber(value, lo, hi);
}

namespace {

unsigned char LowByte(int value) { return static_cast<unsigned char>(value & 0xFF); }

} // namespace

int WriteOrderRun(const RecordSequence& records, std::size_t offset, bool descending, int start)
{
    return OrderRun(static_cast<int>(records.size()), descending, start, kTop7Bit,
                    [&](int position, int value) { records[static_cast<std::size_t>(position)][offset] = LowByte(value); });
}

int WriteOrderRun14(const RecordSequence& records, std::size_t msbOffset, std::size_t lsbOffset, bool descending,
                    int start)
{
    return OrderRun(static_cast<int>(records.size()), descending, start, kTop14Bit, [&](int position, int value) {
        unsigned char* record = records[static_cast<std::size_t>(position)];
        // Example: 300 stores 2 at msbOffset and 44 at lsbOffset, since 2 * 128 + 44 = 300.
        record[msbOffset] = LowByte((value >> 7) & 0x7F);
        record[lsbOffset] = LowByte(value & 0x7F);
    });
}

int WriteScaleRun(const RecordSequence& records, std::size_t offset, int scale, int start, int stepTable)
{
    return ScaleRun(static_cast<int>(records.size()), scale, start, stepTable,
                    [&](int position, int value) { records[static_cast<std::size_t>(position)][offset] = LowByte(value); });
}

void WriteField(const RecordSequence& records, std::size_t offset, int value)
{
    for (unsigned char* record : records)
        record[offset] = LowByte(value);
}

} // namespace kit
