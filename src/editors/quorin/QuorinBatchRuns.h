// Value runs of the Quorin batch edit tool, kept free of widgets and of the
// preset holder so that every run rule is tested on plain arrays.
#pragma once

#include <functional>

namespace quorin {

// Which of the three banks a run goes through (A, B, C).
struct BankChoice
{
    bool bank[3] = { false, false, false };
    bool Any() const { return bank[0] || bank[1] || bank[2]; }
};

// Receives one written value: control index across the banks (bank * perBank +
// position) and the value.
using RunWriter = std::function<void(int controlIndex, int value)>;

enum class RunOrder { Ascending = 0, Descending = 1 };

// 7-bit run over one field: `start` is already the signed 8-bit reading of the
// edit. Stops after writing 0 (descending) or 127 (ascending).
void OrderRun7(const BankChoice& banks, int perBank, RunOrder order, signed char start,
               const RunWriter& write);

// 14-bit run: `start` is the signed 16-bit reading of LSB + 128 * MSB. The writer
// gets the 14-bit value; the caller splits it into MSB and LSB.
void OrderRun14(const BankChoice& banks, int perBank, RunOrder order, short start,
                const RunWriter& write);

// Scale run over 16 pads per bank: notes from `startNote` upwards by the steps
// of scale `scale` (0..9) until a note would pass 127.
void ScaleRun(const BankChoice& banks, int scale, int startNote, const RunWriter& write);

// Step k (0..46) of scale `scale`: distance from the k-th to the (k+1)-th note.
int ScaleStep(int scale, int k);

// The clamp the tool applies to its edits: text read as a decimal integer (0 when
// it is not one), raised to lo, lowered to hi.
int ClampText(const char* text, int lo, int hi);

} // namespace quorin
