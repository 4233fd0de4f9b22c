// Value runs of the batch-edit tools (rising, falling and scale numbering) and
// the clamp of their number fields, kept free of widgets and records so every
// rule is checked on plain arrays. Each editor reaches them through the batch
// dialog or, for a fixed-form tool, directly.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace kit {

// Receives one value of a run: its position in the run's sequence and the value.
using RunWrite = std::function<void(int position, int value)>;

constexpr int kTop7Bit = 127;
constexpr int kTop14Bit = 16383;
// Step table the batch tools fill for a scale run when nothing else is said.
constexpr int kDefaultScaleTable = 240;

// Counts by one from `start` along `count` positions. Rising: nothing when
// `start` is above `top`, else stops after writing `top`. Falling: nothing when
// `start` is below 0, else stops after writing 0. Returns the values written.
int OrderRun(int count, bool descending, int start, int top, const RunWrite& write);

// Notes upwards from `start` by the steps of scale `scale` (0..9, the scales of
// CCommUtils::GetScaleArray; 0 is chromatic) along `count` positions, until a
// note would pass 127 or the `stepTable` entries (1..512) run out. Nothing
// when `start` is outside 0..127. Returns the values written.
int ScaleRun(int count, int scale, int start, int stepTable, const RunWrite& write);

// `value` raised to `lo` and lowered to `hi`.
int ClampNumber(long long value, int lo, int hi);

// Text read as a decimal integer (surrounding blanks allowed, anything else
// counting as 0), then clamped to lo..hi. Plain ASCII digits whatever the locale.
int ClampDecimalText(const char* text, int lo, int hi);

// Runs into byte records: one record of the sequence per position, the value's
// low 8 bits stored at `offset` (14-bit runs: bits 7..13 at `msbOffset`, bits
// 0..6 at `lsbOffset`). The sequence may span several scenes or banks.
using RecordSequence = std::vector<unsigned char*>;
int WriteOrderRun(const RecordSequence& records, std::size_t offset, bool descending, int start);
int WriteOrderRun14(const RecordSequence& records, std::size_t msbOffset, std::size_t lsbOffset, bool descending,
                    int start);
int WriteScaleRun(const RecordSequence& records, std::size_t offset, int scale, int start,
                  int stepTable = kDefaultScaleTable);
// Every record of the sequence gets the value's low 8 bits at `offset`.
void WriteField(const RecordSequence& records, std::size_t offset, int value);

} // namespace kit
