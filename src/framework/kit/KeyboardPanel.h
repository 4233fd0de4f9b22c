// The editing-panel pages of the mini keyboards whose records are the keyboard
// family's field sets (KeyboardFamily.h): global settings, pad gains, sustain
// pedal, pitch and mod wheels, keys, knobs, sliders, trigger pads and function
// buttons. A model names its page numbers, counts and label sizes; the rows,
// titles and mode repairs are written once here.
#pragma once

#include "kit/EditPanel.h"

#include <QSize>

#include <vector>

namespace kit::keyboard {

// The page number a model gives each kind (0: the model has no such page),
// the highest index of each, and the sizes of records that vary by model.
struct PageSpec
{
    int global = 0;
    int sustainPedal = 0;
    int calibration = 0;
    int pitch = 0;
    int mod = 0;
    int key = 0;
    int knob = 0;
    int slider = 0;
    int pad = 0;
    int button = 0;
    int keyCount = 0;
    int knobCount = 0;
    int sliderCount = 0;
    int padCount = 0;
    int buttonCount = 0;
    int globalSize = 0;      // the Global record, its gain values included
    int pitchSize = 0;       // with or without the pitch mode byte
    int calibrationCount = kMaxCalibrationRows;
    // How the Global page reads and writes the name's bytes.
    NameEncoding nameEncoding = NameEncoding::Utf8;
};

std::vector<PageKind> PageKinds(const PageSpec& shape);

// The label sizes of a model's panel; the editors' widths follow from them.
struct PanelSizes
{
    QSize title;
    QSize caption;
    QSize value;
    int padPage = 0; // its row 3 list is a caption and 35 pixels wide
};

// Sixteen rows: the nine-row form (rows 1-5 and 6-9 side by side, laid out
// first) and the pad-gain form (rows 1-8 and 9-16, no top margin). Rows 9 to
// 16 take name characters on every page; row 1's list is as wide as a
// caption, row 7's and the text field of rows 1 and 7 as wide as a value.
PanelGeometry Geometry(const PanelSizes& sizes);
constexpr int kNineRowForm = 0;
constexpr int kCalibrationForm = 1;

// The pages, for models that table their kinds themselves.
PanelPage GlobalPage(int index, const unsigned char* record);
PanelPage GlobalPageLatin1Name(int index, const unsigned char* record);
PanelPage CalibrationPage(int index, const unsigned char* record);
PanelPage SustainPedalPage(int index, const unsigned char* record);
PanelPage PitchPage(int index, const unsigned char* record);
PanelPage ModPage(int index, const unsigned char* record);
PanelPage KeyPage(int index, const unsigned char* record);
PanelPage KnobPage(int index, const unsigned char* record);
PanelPage SliderPage(int index, const unsigned char* record);
PanelPage PadPage(int index, const unsigned char* record);
PanelPage ButtonPage(int index, const unsigned char* record);

// Mode options the list cannot show are mended while drawn: Switched and Note
// pedals know two, Continuous wheels, knobs and sliders four, NRPN/RPN two.
void CorrectSustainPedal(unsigned char* record);
void CorrectWheel(unsigned char* record);
void CorrectControl(unsigned char* record);

} // namespace kit::keyboard
