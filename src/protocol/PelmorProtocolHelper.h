// Preset of the Pelmor pad controller: one preset of four scenes, each with 6
// transport keys, 2 mod triggers, one slider and 12 pads, and its conversions
// to the 996-byte image and the readable dump.
#pragma once

#include "HarvinSharedControls.h"
#include "ControlRecords.h"
#include "PresetHolder.h"

typedef struct _tagPelmor_Global
{
    char SceneName[51]; // NUL-terminated; the image carries the first 50 bytes
    unsigned char MidiChannel;
    unsigned char TransportChannel; // above 15: follows the global channel
} PelmorGlobal;
static_assert(sizeof(PelmorGlobal) == 53, "PelmorGlobal travels byte for byte");

struct _tagPelmor_Transportkey : harvin_controls::TransportkeyFields
{
};
typedef _tagPelmor_Transportkey PelmorTransportkey;
static_assert(sizeof(PelmorTransportkey) == 11, "PelmorTransportkey travels byte for byte");

struct _tagPelmor_Modkey : harvin_controls::ModkeyFields
{
};
typedef _tagPelmor_Modkey PelmorModkey;
static_assert(sizeof(PelmorModkey) == 9, "PelmorModkey travels byte for byte");

struct _tagPelmor_Slider : control_records::RangeFields
{
};
typedef _tagPelmor_Slider PelmorSlider;
static_assert(sizeof(PelmorSlider) == 5, "PelmorSlider travels byte for byte");

struct _tagPelmor_Pad : control_records::PadFields
{
};
typedef _tagPelmor_Pad PelmorPad;
static_assert(sizeof(PelmorPad) == 9, "PelmorPad travels byte for byte");

// One scene's records in the order the helper holds them. Transport keys are
// LOOP, REW, FF, REC, STOP, PLAY.
struct PelmorScene
{
    static constexpr int kTransportkeyCount = 6;
    static constexpr int kModkeyCount = 2;
    static constexpr int kPadCount = 12;

    PelmorGlobal global;
    PelmorTransportkey transportKey[kTransportkeyCount];
    PelmorModkey modkey[kModkeyCount];
    PelmorSlider slider;
    PelmorPad pad[kPadCount];
};
static_assert(sizeof(PelmorScene) == 53 + 6 * 11 + 2 * 9 + 5 + 12 * 9, "records are packed bytes");

class PelmorProtocolHelper : public holder::ScenePresetHelper<PelmorProtocolHelper, PelmorScene, 4>,
                            public harvin_controls::SharedTexts<unsigned char>
{
public:
    static constexpr int kImageLength = 996;
    static constexpr int kSceneImageLength = 249;
    static constexpr int kFileBufferSize = 2 * kImageLength;

    static const char* PadAssignType2Str(unsigned char code);
    static int Str2PadAssignType(const char* text);

private:
    friend holder::ScenePresetHelper<PelmorProtocolHelper, PelmorScene, 4>;
    // The image map as byte offsets from the start of m_scene.
    static layout::ImageLayout BuildImageMap();
    static void ResetScene(PelmorScene& sc, int sceneIndex);
    static void DumpScene(dump::Builder& d, const PelmorScene& sc);
};
