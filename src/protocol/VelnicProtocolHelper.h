// Preset holder of the Velnic keyboard: one preset of four scenes, each with a
// global record, 25 keys, 4 knobs, 4 sliders and 8 pads; 1280-byte image.
#pragma once

#include "ControlTexts.h"
#include "ControlRecords.h"
#include "PresetHolder.h"

struct _tagVelnic_Global
{
    // The record holds 51 bytes, but the image map carries only the first 50.
    char SceneName[51];
    unsigned char MidiChannel;       // 0..15
    unsigned char PianoKeyCCChannel; // 0..15, above 15 follows the global channel
    unsigned char PitchBendSpeed;
    unsigned char KeyTranspose;      // 0..24 for -12..+12
    unsigned char KeyVelocityCurve;
    unsigned char KeyConstVelocity;
    unsigned char PadVelocityCurve;
    unsigned char PadConstVelocity;
};
typedef _tagVelnic_Global VelnicGlobal;
// 51 name bytes + 8 single-byte fields.
static_assert(sizeof(VelnicGlobal) == 59, "record size is part of the drag payload format");

struct _tagVelnic_KEY : control_records::KeyFields
{
};
typedef _tagVelnic_KEY VelnicKey;
static_assert(sizeof(VelnicKey) == 6, "record size is part of the drag payload format");

struct _tagVelnic_KNOB : control_records::RangeFields
{
};
typedef _tagVelnic_KNOB VelnicKnob;
static_assert(sizeof(VelnicKnob) == 5, "record size is part of the drag payload format");

struct _tagVelnic_SLIDER : control_records::RangeFields
{
};
typedef _tagVelnic_SLIDER VelnicSlider;
static_assert(sizeof(VelnicSlider) == 5, "record size is part of the drag payload format");

struct _tagVelnic_PAD : control_records::PadFields
{
};
typedef _tagVelnic_PAD VelnicPad;
static_assert(sizeof(VelnicPad) == 9, "record size is part of the drag payload format");

struct VelnicScene
{
    VelnicGlobal global;
    VelnicKey key[25];
    VelnicKnob knob[4];
    VelnicSlider slider[4];
    VelnicPad pad[8];
};
// 59 + 25×6 + 4×5 + 4×5 + 8×9 = 321. That is one byte more than the 320-byte scene image, because
// the 51st name byte is not mapped.
static_assert(sizeof(VelnicScene) == 321, "scene records lie one after another");

class VelnicProtocolHelper : public holder::ScenePresetHelper<VelnicProtocolHelper, VelnicScene, 4>,
                             public control_texts::KeyConverters
{
public:
    static constexpr int kSceneImageLength = 320;
    // 4 × 320 = 1280.
    static constexpr int kImageLength = kSceneCount * kSceneImageLength;
    // 2 × 1280 = 2560 bytes.
    static constexpr int kFileBufferSize = 2 * kImageLength;

    static const char* PadAssignType2Str(signed char code);
    static int PadAssignType(const char* text);
    static const char* PadBehavior2Str(signed char code);
    static int Str2PadBehavior(const char* text);
    static unsigned char KeyTranspose2Unsigned(signed char value);
    static signed char KeyTranspose2Signed(unsigned char value);

private:
    // Lets the base template call the three private hooks below.
    friend holder::ScenePresetHelper<VelnicProtocolHelper, VelnicScene, 4>;
    // The image map as byte offsets from the start of m_scene.
    static layout::ImageLayout BuildImageMap();
    // sceneIndex counts from 0, and the default name uses sceneIndex + 1.
    static void ResetScene(VelnicScene& sc, int sceneIndex);
    static void DumpScene(dump::Builder& d, const VelnicScene& sc);
};
