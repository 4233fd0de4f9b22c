#include "editors/quorin/QuorinBatchRuns.h"

#include "CommUtils.h"
#include "kit/BatchRuns.h"

#include <vector>

namespace quorin {

namespace {

constexpr int kScaleSteps = 47;
constexpr int kPadsPerBank = 16;

// The controls of the chosen banks in run order, bank A first: control
// `position` of bank `b` is b * perBank + position.
std::vector<int> ChosenControls(const BankChoice& banks, int perBank)
{
    std::vector<int> controls;
    for (int b = 0; b < 3; ++b) {
        if (!banks.bank[b])
            continue;
        for (int i = 0; i < perBank; ++i)
            controls.push_back(b * perBank + i);
    }
    return controls;
}

// Hands a kit run's positions on as control indexes.
kit::RunWrite ToControls(const std::vector<int>& controls, const RunWriter& write)
{
    return [&controls, &write](int position, int value) { write(controls[static_cast<size_t>(position)], value); };
}

} // namespace

void OrderRun7(const BankChoice& banks, int perBank, RunOrder order, signed char start, const RunWriter& write)
{
    const std::vector<int> controls = ChosenControls(banks, perBank);
    kit::OrderRun(static_cast<int>(controls.size()), order == RunOrder::Descending, start, kit::kTop7Bit,
                  ToControls(controls, write));
}

void OrderRun14(const BankChoice& banks, int perBank, RunOrder order, short start, const RunWriter& write)
{
    const std::vector<int> controls = ChosenControls(banks, perBank);
    kit::OrderRun(static_cast<int>(controls.size()), order == RunOrder::Descending, start, kit::kTop14Bit,
                  ToControls(controls, write));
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
    // The table holds the steps of all 48 pads; the run over them ends with it.
    const std::vector<int> controls = ChosenControls(banks, kPadsPerBank);
    kit::ScaleRun(static_cast<int>(controls.size()), scale, startNote, kScaleSteps + 1, ToControls(controls, write));
}

int ClampText(const char* text, int lo, int hi) { return kit::ClampDecimalText(text, lo, hi); }

} // namespace quorin
