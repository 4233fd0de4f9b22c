// Preset holder of the Calvex pad controller (64 pads, 8 buttons, 6 transport
// keys; 766-byte image), built on the Brelva records and texts.
#pragma once

#include "BrelvaProtocolHelper.h"

// Same fields as the Brelva records, distinct names for the Calvex editor.
struct _tagCalvex_Global : _tagBrelva_Global
{
};
// Each Calvex record adds no fields to its Brelva base, so it keeps the same size and layout,
// which the asserts below pin.
typedef _tagCalvex_Global CalvexGlobal;
static_assert(sizeof(CalvexGlobal) == 53, "record size is part of the drag payload format");

struct _tagCalvex_PAD : _tagBrelva_PAD
{
};
typedef _tagCalvex_PAD CalvexPad;
static_assert(sizeof(CalvexPad) == 9, "record size is part of the drag payload format");

struct _tagCalvex_TransportKey : _tagBrelva_TransportKey
{
};
typedef _tagCalvex_TransportKey CalvexTransportKey;
static_assert(sizeof(CalvexTransportKey) == 11, "record size is part of the drag payload format");

// The button record has no Brelva counterpart, which is why its converters below are declared here
// and not forwarded.
struct _tagCalvex_Button
{
    unsigned char AssignType;
    unsigned char CCNumber;
    unsigned char ModeOption;
    unsigned char Min; // sent when off
    unsigned char Max; // sent when on
    unsigned char MidiChannel;
    unsigned char R;
    unsigned char G;
    unsigned char B;
};
typedef _tagCalvex_Button CalvexButton;
static_assert(sizeof(CalvexButton) == 9, "record size is part of the drag payload format");

struct CalvexPreset
{
    CalvexGlobal global;
    CalvexPad pad[64];
    CalvexButton button[8];
    CalvexTransportKey transportKey[6];
};
// 53 + 64×9 + 8×9 + 6×11 = 767, so the assert holds only while no padding sits between the arrays.
static_assert(sizeof(CalvexPreset) == 767, "records lie one after another");

class CalvexProtocolHelper : public holder::SinglePresetHelper<CalvexProtocolHelper, CalvexPreset>
{
public:
    // The image is 766 bytes, one fewer than the 767-byte held preset, so image and struct are not
    // byte-for-byte copies; BuildImageMap says where each held byte goes.
    static constexpr int kImageLength = 766;
    // 2 × 766 = 1532 bytes.
    static constexpr int kFileBufferSize = 2 * kImageLength;

    // The pad, transport and behavior converters answer from Brelva's tables, so Calvex codes and
    // texts are exactly Brelva's.
    static const char* PadAssignType2Str(signed char code) { return BrelvaProtocolHelper::PadAssignType2Str(code); }
    static int Str2PadAssignType(const char* text) { return BrelvaProtocolHelper::Str2PadAssignType(text); }
    static const char* PadModeOption2Str(signed char code) { return BrelvaProtocolHelper::PadModeOption2Str(code); }
    static int Str2PadModeOption(const char* text) { return BrelvaProtocolHelper::Str2PadModeOption(text); }
    static const char* PadModeOptionAbsolute2Str(signed char code)
    {
        return BrelvaProtocolHelper::PadModeOptionAbsolute2Str(code);
    }
    static int Str2PadModeOptionAbsolute(const char* text)
    {
        return BrelvaProtocolHelper::Str2PadModeOptionAbsolute(text);
    }
    static const char* TransportAssignType2Str(signed char code)
    {
        return BrelvaProtocolHelper::TransportAssignType2Str(code);
    }
    static int Str2TransportAssignType(const char* text) { return BrelvaProtocolHelper::Str2TransportAssignType(text); }
    static const char* Behavior2Str(signed char code) { return BrelvaProtocolHelper::Behavior2Str(code); }
    static int Str2Behavior(const char* text) { return BrelvaProtocolHelper::Str2Behavior(text); }
    static const char* ButtonAssignType2Str(signed char code);
    static int Str2ButtonAssignType(const char* text);
    static const char* ButtonModeOption2Str(signed char code);
    static int Str2ButtonModeOption(const char* text);

private:
    // The friend lets the SinglePresetHelper base call the three private hooks below.
    friend holder::SinglePresetHelper<CalvexProtocolHelper, CalvexPreset>;
    static layout::ImageLayout BuildImageMap();
    // The scene name is rewritten up to its terminator only; see RestoreInitialState.
    static void ApplyDefaults(CalvexPreset& r);
    // Writes the readable dump of one preset into the builder.
    static void WriteDump(dump::Builder& d, const CalvexPreset& r);
};
