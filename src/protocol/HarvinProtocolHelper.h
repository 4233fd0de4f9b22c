// Preset of the Harvin control surface: one preset of four scenes, each with
// 4 mod triggers, 10 knobs, 10 sliders, 9 buttons and 6 transport keys, and its
// conversions to the 1504-byte image and the readable dump.
#pragma once

#include "HarvinSharedControls.h"
#include "ControlRecords.h"
#include "PresetHolder.h"

typedef struct _tagHarvin_Global
{
    char SceneName[51]; // NUL-terminated; the image carries the first 50 bytes
    unsigned char MidiChannel;
} HarvinGlobal;
static_assert(sizeof(HarvinGlobal) == 52, "HarvinGlobal travels byte for byte");

struct _tagHarvin_Modkey : harvin_controls::ModkeyFields
{
};
typedef _tagHarvin_Modkey HarvinModkey;
static_assert(sizeof(HarvinModkey) == 9, "HarvinModkey travels byte for byte");

struct _tagHarvin_Knob : control_records::TurnRangeFields
{
};
typedef _tagHarvin_Knob HarvinKnob;
static_assert(sizeof(HarvinKnob) == 5, "HarvinKnob travels byte for byte");

struct _tagHarvin_Slider : control_records::RangeFields
{
};
typedef _tagHarvin_Slider HarvinSlider;
static_assert(sizeof(HarvinSlider) == 5, "HarvinSlider travels byte for byte");

typedef struct _tagHarvin_Btn
{
    unsigned char AssignType;
    unsigned char CCNumber;
    unsigned char Behavior;
    unsigned char OnValue;
    unsigned char OffValue;
    unsigned char AttackValue;
    unsigned char ReleaseValue;
    unsigned char MidiChannel;
    unsigned char R;
    unsigned char G;
    unsigned char B;
} HarvinBtn;
static_assert(sizeof(HarvinBtn) == 11, "HarvinBtn travels byte for byte");

struct _tagHarvin_Transportkey : harvin_controls::TransportkeyFields
{
};
typedef _tagHarvin_Transportkey HarvinTransportkey;
static_assert(sizeof(HarvinTransportkey) == 11, "HarvinTransportkey travels byte for byte");

// One scene's records in the order the helper holds them.
struct HarvinScene
{
    static constexpr int kModkeyCount = 4;
    static constexpr int kKnobCount = 10;
    static constexpr int kSliderCount = 10;
    static constexpr int kBtnCount = 9;
    static constexpr int kTransportkeyCount = 6;

    HarvinGlobal global;
    HarvinModkey modkey[kModkeyCount];
    HarvinKnob knob[kKnobCount];
    HarvinSlider slider[kSliderCount];
    HarvinBtn btn[kBtnCount];
    HarvinTransportkey transportKey[kTransportkeyCount];
};
static_assert(sizeof(HarvinScene) == 52 + 4 * 9 + 10 * 5 + 10 * 5 + 9 * 11 + 6 * 11, "records are packed bytes");

class HarvinProtocolHelper : public holder::ScenePresetHelper<HarvinProtocolHelper, HarvinScene, 4>,
                            public harvin_controls::SharedTexts<signed char>
{
public:
    static constexpr int kImageLength = 1504;
    static constexpr int kSceneImageLength = 376;
    static constexpr int kFileBufferSize = 2 * kImageLength;

    static const char* BtnAssignType2Str(signed char code);
    static int Str2BtnAssignType(const char* text);

private:
    friend holder::ScenePresetHelper<HarvinProtocolHelper, HarvinScene, 4>;
    // The image map as byte offsets from the start of m_scene.
    static layout::ImageLayout BuildImageMap();
    static void ResetScene(HarvinScene& sc, int sceneIndex);
    static void DumpScene(dump::Builder& d, const HarvinScene& sc);
};
