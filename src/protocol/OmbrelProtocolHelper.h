// Preset of the Ombrel mini keyboard (25 keys, one knob, no preset name) and
// its conversions to the 185-byte image and the readable dump.
#pragma once

#include "ControlTexts.h"
#include "ControlRecords.h"
#include "PresetHolder.h"

typedef struct _tagOmbrel_Global
{
    unsigned char MidiChannel;
    unsigned char CCChannel; // above 15: follows the global channel
    unsigned char PitchBendSpeed;
    unsigned char KeyTranspose; // 0..24 for -12..+12
    unsigned char VelocityCurve;
    unsigned char ConstVelocity;
} OmbrelGlobal;
static_assert(sizeof(OmbrelGlobal) == 6, "OmbrelGlobal travels byte for byte");

struct _tagOmbrel_Key : control_records::KeyFields
{
};
typedef _tagOmbrel_Key OmbrelKey;
static_assert(sizeof(OmbrelKey) == 6, "OmbrelKey travels byte for byte");

struct _tagOmbrel_Knob : control_records::TurnRangeFields
{
};
typedef _tagOmbrel_Knob OmbrelKnob;
static_assert(sizeof(OmbrelKnob) == 5, "OmbrelKnob travels byte for byte");

// The records in the order the helper holds them; the image map is expressed
// as byte offsets inside this struct.
struct OmbrelPreset
{
    static constexpr int kKeyCount = 25;
    static constexpr int kHiddenBlockSize = 24;

    OmbrelGlobal global;
    // Device settings no editor shows: only Reset and Parse change them.
    unsigned char hiddenBlock[kHiddenBlockSize];
    OmbrelKey key[kKeyCount];
    OmbrelKnob knob;
};
static_assert(sizeof(OmbrelPreset) == 6 + 24 + 25 * 6 + 5, "records are packed bytes");

class OmbrelProtocolHelper : public ProtocolHelperBase,
                             public holder::Singleton<OmbrelProtocolHelper>,
                             public control_texts::KeyConverters
{
public:
    static constexpr int kImageLength = 185;

    OmbrelProtocolHelper();

    int Parse(const unsigned char* data, int len) override;
    int Serialize(unsigned char* buf, int& len) override;
    void Reset() override;
    int ReadableSerialize(char* buf, int& len) override;
    int ToFile(const char* path) override;
    int ToReadableFile(const char* path) override;
    QString GetPresetName() override;

    static unsigned char Transpose2Unsigned(signed char value);
    static signed char Transpose2Signed(unsigned char value);

    OmbrelPreset m_preset;
};
