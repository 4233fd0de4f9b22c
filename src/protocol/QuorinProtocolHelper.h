// Preset holder of the 48-pad, 18-knob Quorin controller: records, defaults,
// the 746-byte image (uploaded behind two marker bytes) and the readable dump.
#pragma once

#include "PresetHolder.h"

#include <cstddef>

struct _tagKNOB
{
    unsigned char AssignType;
    unsigned char MidiChannel; // 1..16, unlike the other models
    unsigned char CCNumber;
    unsigned char URValue;
    unsigned char ULValue;
    unsigned char NRPN_MSB;
    unsigned char NRPN_LSB;
    unsigned char INC_DEC_Value;
};
typedef _tagKNOB Knob;
static_assert(sizeof(Knob) == 8, "knob records travel as 8-byte drag payloads");

struct _tagTRIGGER_PAD
{
    unsigned char AssignType;
    unsigned char NOTE;
    unsigned char MidiChannel; // 1..16
    unsigned char Behavior;
    unsigned char A_TOUCH;
    unsigned char ProgramNnumber;
    unsigned char ProgramBankMSB;
    unsigned char ProgramBankLSB;
    unsigned char R;
    unsigned char G;
    unsigned char B;
};
typedef _tagTRIGGER_PAD TriggerPad;
static_assert(sizeof(TriggerPad) == 11, "pad records travel as 11-byte drag payloads");

// The whole preset. The header lies at the same offsets as in the image; the
// knob and pad records are spread over the image by bank and field.
struct QuorinPresetBlock
{
    unsigned char reserved0[11]; // kept from the last image, zero on upload
    unsigned char Preset;        // destination slot of an upload, 0..15
    char name[50];               // NUL-terminated only when shorter than 50
    unsigned char reserved1[8];  // kept from the last image, fixed bytes on upload
    unsigned char TempoLSB;      // tempo = LSB + 128 * MSB, 7 bits each
    unsigned char TempoMSB;
    unsigned char TimeDivision;
    unsigned char Swing;
    Knob knob[3][6];             // [bank][position]; knob index = bank * 6 + position
    TriggerPad pad[3][16];       // [bank][position]; pad index = bank * 16 + position
};
static_assert(sizeof(QuorinPresetBlock) == 746, "the block mirrors the 746-byte image");

class ProtocolHelper : public ProtocolHelperBase, public holder::Singleton<ProtocolHelper>
{
public:
    static constexpr int kImageLength = 746;
    static constexpr int kSerializedLength = 748; // F5 A1 + image
    static constexpr unsigned char kMarker[2] = {0xF5, 0xA1};
    // Large enough for the longest possible dump (three-digit numbers and the
    // longest texts everywhere), which exceeds 10240 bytes.
    static constexpr int kDumpCapacity = 16384;
    static constexpr int kFileBuffer = 1492;

    ProtocolHelper();
    ~ProtocolHelper() override = default;

    int Parse(const unsigned char* data, int len) override;
    int Serialize(unsigned char* buf, int& len) override;
    void Reset() override;
    int ReadableSerialize(char* buf, int& len) override;
    int ToFile(const char* path) override;
    int ToReadableFile(const char* path) override;
    QString GetPresetName() override;

    // Records by flat index, as the editor numbers them.
    Knob& KnobAt(int index) { return m_preset.knob[index / 6][index % 6]; }
    TriggerPad& PadAt(int index) { return m_preset.pad[index / 16][index % 16]; }

    static const char* KnobType2Str(signed char code);
    static int Str2KnobType(const char* text);
    static const char* PadType2Str(signed char code);
    static int Str2PadType(const char* text);
    static const char* PadBehavior2Str(signed char code);
    static int Str2PadBehavior(const char* text);
    static const char* PadA_TOUCH2Str(signed char code);
    static int Str2PadA_TOUCH(const char* text);
    static const char* TimeDivision2Str(signed char code);
    static int Str2TimeDivision(const char* text);
    static const char* Swing2Str(signed char code);
    static int Str2Swing(const char* text);

    QuorinPresetBlock m_preset;
};
