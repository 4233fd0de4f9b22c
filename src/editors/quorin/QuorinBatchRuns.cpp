#include "QuorinBatchRuns.h"

#include "CommUtils.h"

#include <QByteArray>

namespace quorin {

namespace {

constexpr int kScaleSteps = 47;

// Walks the chosen banks in order A, B, C; `step` writes one control and
// returns false when the run has ended. `enter` says whether a new bank may
// still be started with the current state.
void WalkBanks(const BankChoice& banks, int perBank, const std::function<bool()>& enter,
               const std::function<bool(int)>& step)
{
    for (int b = 0; b < 3; ++b) {
        if (!banks.bank[b])
            continue;
        if (!enter())
            return;
        for (int i = 0; i < perBank; ++i) {
            if (!step(b * perBank + i))
                return;
        }
    }
}

void LinearRun(const BankChoice& banks, int perBank, RunOrder order, int start, int top,
               const RunWriter& write)
{
    int v = start;
    const bool down = order == RunOrder::Descending;
    WalkBanks(
        banks, perBank, [&] { return down ? v >= 0 : v <= top; },
        [&](int index) {
            write(index, v);
            if (down ? v <= 0 : v >= top)
                return false;
            v += down ? -1 : 1;
            return true;
        });
}

} // namespace

void OrderRun7(const BankChoice& banks, int perBank, RunOrder order, signed char start,
               const RunWriter& write)
{
    LinearRun(banks, perBank, order, start, 127, write);
}

void OrderRun14(const BankChoice& banks, int perBank, RunOrder order, short start,
                const RunWriter& write)
{
    LinearRun(banks, perBank, order, start, 16383, write);
}

int ScaleStep(int scale, int k)
{
    if (k < 0 || k >= kScaleSteps)
        return 0;
    unsigned char steps[kScaleSteps + 1] = {};
    if (CCommUtils::GetScaleArray(static_cast<signed char>(scale), steps, kScaleSteps + 1) != 0)
        return 0;
    return steps[k + 1];
}

void ScaleRun(const BankChoice& banks, int scale, int startNote, const RunWriter& write)
{
    unsigned char steps[kScaleSteps + 1] = {};
    if (CCommUtils::GetScaleArray(static_cast<signed char>(scale), steps, kScaleSteps + 1) != 0)
        return;
    int f = startNote;
    int k = 0;
    bool ended = false;
    WalkBanks(
        banks, 16, [&] { return !ended && f <= 127; },
        [&](int index) {
            write(index, f);
            // The last pad of the last bank needs no further step.
            if (k >= kScaleSteps) {
                ended = true;
                return false;
            }
            f += steps[k + 1];
            ++k;
            if (f > 127) {
                ended = true;
                return false;
            }
            return true;
        });
}

int ClampText(const char* text, int lo, int hi)
{
    bool ok = false;
    const QByteArray bytes(text ? text : "");
    long long v = bytes.trimmed().toLongLong(&ok, 10);
    if (!ok)
        v = 0;
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return static_cast<int>(v);
}

} // namespace quorin
