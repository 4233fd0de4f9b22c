// Preset holder of the Brelva pad controller (48 pads, 8 knobs, 8 sliders,
// 6 transport keys; 646-byte image). Its global, pad and transport-key
// records, texts and defaults are shared with the Calvex helper.
#pragma once

#include "ControlRecords.h"
#include "PresetHolder.h"

#include <cstddef>

struct _tagBrelva_Global
{
    char SceneName[51];
    unsigned char MidiChannel; // 0..15
    unsigned char preset;      // destination slot of an upload
};
typedef _tagBrelva_Global BrelvaGlobal;
static_assert(sizeof(BrelvaGlobal) == 53, "record size is part of the drag payload format");

struct _tagBrelva_PAD
{
    unsigned char AssignType;
    unsigned char CCNumber;
    unsigned char MidiChannel;
    unsigned char ModeOption;
    unsigned char OffValue;
    unsigned char OnValue;
    unsigned char R;
    unsigned char G;
    unsigned char B;
};
typedef _tagBrelva_PAD BrelvaPad;
static_assert(sizeof(BrelvaPad) == 9, "record size is part of the drag payload format");

struct _tagBrelva_Knob
{
    unsigned char AssignType;
    unsigned char CCNumber;
    unsigned char RightValue;
    unsigned char LeftValue;
    unsigned char ModeOption;
    unsigned char MidiChannel;
};
typedef _tagBrelva_Knob BrelvaKnob;
static_assert(sizeof(BrelvaKnob) == 6, "record size is part of the drag payload format");

struct _tagBrelva_Slider
{
    unsigned char AssignType;
    unsigned char CCNumber;
    unsigned char URValue;
    unsigned char LLValue;
    unsigned char ModeOption;
    unsigned char MidiChannel;
};
typedef _tagBrelva_Slider BrelvaSlider;
static_assert(sizeof(BrelvaSlider) == 6, "record size is part of the drag payload format");

// MMCCommand is 1..13.
struct _tagBrelva_TransportKey : control_records::TransportkeyFields
{
};
typedef _tagBrelva_TransportKey BrelvaTransportKey;
static_assert(sizeof(BrelvaTransportKey) == 11, "record size is part of the drag payload format");

struct BrelvaPreset
{
    BrelvaGlobal global;
    BrelvaPad pad[48];
    BrelvaKnob knob[8];
    BrelvaSlider slider[8];
    BrelvaTransportKey transportKey[6];
};
static_assert(sizeof(BrelvaPreset) == 647, "records lie one after another");

// The parts the Brelva and Calvex presets have in common: one place for their
// image runs, defaults and dump lines.
namespace brelva_family {

constexpr int kTransportKeyCount = 6;

// Global record at image 0..51: channel, 50 name bytes, preset byte.
void AddGlobalRuns(layout::ImageLayout& l, size_t recordOffset);
// `count` pads, field-major from `imageOffset`.
void AddPadRuns(layout::ImageLayout& l, int imageOffset, size_t recordOffset, int count);
// The six transport keys, stored record after record.
void AddTransportKeyRuns(layout::ImageLayout& l, int imageOffset, size_t recordOffset);

void ResetGlobal(BrelvaGlobal& g);
void ResetPad(BrelvaPad& pad, int index);
void ResetTransportKey(BrelvaTransportKey& key, int index);

void DumpGlobal(dump::Builder& d, const BrelvaGlobal& g);
void DumpPad(dump::Builder& d, const BrelvaPad& pad, int index);
void DumpTransportKey(dump::Builder& d, const BrelvaTransportKey& key, int index);

} // namespace brelva_family

class BrelvaProtocolHelper : public holder::SinglePresetHelper<BrelvaProtocolHelper, BrelvaPreset>
{
public:
    static constexpr int kImageLength = 646;
    static constexpr int kFileBufferSize = 2 * kImageLength;

    static const char* PadAssignType2Str(signed char code);
    static int Str2PadAssignType(const char* text);
    static const char* PadModeOption2Str(signed char code);
    static int Str2PadModeOption(const char* text);
    static const char* PadModeOptionAbsolute2Str(signed char code);
    static int Str2PadModeOptionAbsolute(const char* text);
    static const char* KnobAssignType2Str(signed char code);
    static int Str2KnobAssignType(const char* text);
    static const char* KnobModeOption2Str(signed char code);
    static int Str2KnobModeOption(const char* text);
    static const char* KnobModeOptionNrpn2Str(signed char code);
    static int Str2KnobModeOptionNrpn(const char* text);
    static const char* SliderAssignType2Str(signed char code);
    static int Str2SliderAssignType(const char* text);
    static const char* SliderModeOption2Str(signed char code);
    static int Str2SliderModeOption(const char* text);
    static const char* SliderModeOptionNrpn2Str(signed char code);
    static int Str2SliderModeOptionNrpn(const char* text);
    static const char* TransportAssignType2Str(signed char code);
    static int Str2TransportAssignType(const char* text);
    static const char* Behavior2Str(signed char code);
    static int Str2Behavior(const char* text);

private:
    friend holder::SinglePresetHelper<BrelvaProtocolHelper, BrelvaPreset>;
    static layout::ImageLayout BuildImageMap();
    // The scene name is rewritten up to its terminator only; see RestoreInitialState.
    static void ApplyDefaults(BrelvaPreset& r);
    static void WriteDump(dump::Builder& d, const BrelvaPreset& r);
};
