// The Ruskel editor's tables: the record each control kind drags, the panel's
// page numbers, counts and sizes, and the batch-edit form.
#pragma once

#include "kit/BatchEditTables.h"
#include "kit/EditPanel.h"
#include "kit/KeyboardPanel.h"
#include "kit/RecordButton.h"

#include <vector>

namespace ruskel {

inline constexpr const char* kDragFormat = "application/ruskel";

constexpr int kKeyCount = 25;
constexpr int kKnobCount = 8;
constexpr int kPadCount = 16;
constexpr int kButtonCount = 5;

kit::RecordBinding KeyBinding();
kit::RecordBinding KnobBinding();
kit::RecordBinding PadBinding();
kit::RecordBinding ButtonBinding();

// Page numbers of the editing panel, 1 on.
enum Page : int { kGlobal = 1, kSustainPedal, kCalibration, kPitch, kMod, kKey, kKnob, kPad, kButton };

kit::PanelGeometry PanelGeometry();
// The page numbers, with the counts and sizes of the preset.
kit::keyboard::PageSpec Pages();

// Batch-edit sections in the order they are built and applied.
enum Section { kPadSection = 0, kKnobSection = 1, kKeySection = 2, kButtonSection = 3 };
const kit::BatchForm& BatchForm();

} // namespace ruskel
