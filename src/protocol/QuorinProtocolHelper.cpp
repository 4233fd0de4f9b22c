/*
 * Implements the Quorin preset holder. A layout table, built once, maps the 746-byte device image
 * onto QuorinPresetBlock. Parse unpacks a bare image into m_preset, and Serialize packs it back
 * behind the two marker bytes. Reset writes the factory defaults, and ReadableSerialize turns each
 * header field, knob and pad into CRLF text lines, using the code/text tables at the top for
 * enumerated fields. ToFile and ToReadableFile pass these producers to the base class's file
 * writers, so a file holds either the marker plus the image or the dump text.
 */
#include "QuorinProtocolHelper.h"

#include "DumpBuilder.h"
#include "EnumTable.h"
#include "ImageLayout.h"

#include <cstring>

namespace {

const char* const kKnobTypes[] = {"CC", "AFTERTOUCH", "INC/DEC 1", "INC/DEC 2"};
const char* const kPadTypes[] = {"NOTE", "PROGRAM", "PROGRAM BANK"};
const char* const kPadBehaviors[] = {"MOMENTARY", "TOGGLE"};
const char* const kPadATouch[] = {"OFF", "CHANNEL", "POLY"};
const char* const kTimeDivisions[] = {"1/4", "1/8", "1/16", "1/32",
                                      "1/4 TRIPLET", "1/8 TRIPLET", "1/16 TRIPLET", "1/32 TRIPLET"};
const char* const kSwings[] = {"OFF", "54%", "56%", "58%", "60%", "62%"};

constexpr int kBanks = 3;
constexpr int kKnobsPerBank = 6;
constexpr int kPadsPerBank = 16;
constexpr int kKnobBankImage = 74;  // 48 bytes per bank: 8 fields x 6 knobs
constexpr int kPadBankImage = 218;  // 176 bytes per bank: 11 fields x 16 pads

// Built on the first call and shared by Parse and Serialize. Function-local static initialisation
// runs once, even with several threads. The header entries keep the block's own offsets 0..73. The
// constants put the three knob banks at 74..217 and the three pad banks at 218..745, which ends
// exactly at kImageLength.
const layout::ImageLayout& Layout()
{
    static const layout::ImageLayout map = [] {
        using B = QuorinPresetBlock;
        layout::ImageLayout l(ProtocolHelper::kImageLength);
        // Parse keeps the reserved runs; Serialize overwrites them with fixed bytes.
        l.Bytes(0, offsetof(B, reserved0), 11)
            .Field(11, offsetof(B, Preset), 1, 1)
            .Bytes(12, offsetof(B, name), 50)
            .Bytes(62, offsetof(B, reserved1), 8)
            .Field(70, offsetof(B, TempoLSB), 1, 1)
            .Field(71, offsetof(B, TempoMSB), 1, 1)
            .Field(72, offsetof(B, TimeDivision), 1, 1)
            .Field(73, offsetof(B, Swing), 1, 1)
            .Fixed(0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
            .Fixed(62, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x7F});
        for (int bank = 0; bank < kBanks; ++bank) {
            // Bank 1 knobs, for example, start at image byte 74 + 48 = 122 and at record
            // knob[1][0]. Each bank takes 6 × 8 = 48 image bytes.
            l.FieldMajor(kKnobBankImage + 48 * bank, offsetof(B, knob) + sizeof(Knob) * kKnobsPerBank * bank,
                         sizeof(Knob), kKnobsPerBank, 0, 8);
            // Bank 2 pads start at image byte 218 + 352 = 570 and at pad[2][0]. Each bank takes 16
            // × 11 = 176 bytes.
            l.FieldMajor(kPadBankImage + 176 * bank, offsetof(B, pad) + sizeof(TriggerPad) * kPadsPerBank * bank,
                         sizeof(TriggerPad), kPadsPerBank, 0, 11);
        }
        return l;
    }();
    return map;
}

} // namespace

ProtocolHelper::ProtocolHelper()
{
    std::memset(&m_preset, 0, sizeof m_preset);
    Reset();
}

int ProtocolHelper::Parse(const unsigned char* data, int len)
{
    // Takes the bare image without the two marker bytes that Serialize adds, and checks nothing
    // but the length. Longer input is accepted. On -1, m_preset keeps what it held.
    if (!data || len < kImageLength)
        return -1;
    Layout().Unpack(data, &m_preset);
    return 0;
}

int ProtocolHelper::Serialize(unsigned char* buf, int& len)
{
    // len is in/out: the caller passes the buffer size, which must be at least 748, and gets 748
    // back. On -1 neither the buffer nor len is touched.
    if (!buf || len < kSerializedLength)
        return -1;
    buf[0] = kMarker[0];
    buf[1] = kMarker[1];
    // Clearing the image first leaves any byte the layout does not write as zero.
    std::memset(buf + 2, 0, kImageLength);
    Layout().Pack(&m_preset, buf + 2);
    len = kSerializedLength;
    return 0;
}

void ProtocolHelper::Reset()
{
    QuorinPresetBlock& p = m_preset;
    std::memset(p.reserved0, 0, sizeof p.reserved0);
    p.Preset = 0;
    std::memset(p.name, 0, sizeof p.name);
    std::memset(p.reserved1, 0, sizeof p.reserved1);
    p.TempoLSB = 4; // tempo 260
    p.TempoMSB = 2;
    p.TimeDivision = 0;
    p.Swing = 0;
    // Knob 15 gets CC 77, and knobs 16 and 17 get 62 and 63 again. Each knob starts on channel 1
    // with URValue 127 and ULValue 0.
    for (int k = 0; k < kBanks * kKnobsPerBank; ++k) {
        // The third bank repeats the first two numbers: CC 62..77 wrap after 16 knobs.
        KnobAt(k) = Knob{0, 1, static_cast<unsigned char>(62 + k % 16), 127, 0, 0, 0, 0};
    }
    // Pads get notes 30..77 on channel 1, assign type 0 (NOTE), behaviour 0 (MOMENTARY),
    // aftertouch 1 (CHANNEL) and RGB 127,127,127.
    for (int i = 0; i < kBanks * kPadsPerBank; ++i)
        PadAt(i) = TriggerPad{0, static_cast<unsigned char>(30 + i), 1, 0, 1, 0, 0, 0, 127, 127, 127};
}

int ProtocolHelper::ReadableSerialize(char* buf, int& len)
{
    const QuorinPresetBlock& p = m_preset;
    dump::Buffer<kDumpCapacity> d;
    const unsigned char* r0 = p.reserved0;
    d.Line("ns:0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x\r\n", r0[0], r0[1],
           r0[2], r0[3], r0[4], r0[5], r0[6], r0[7], r0[8], r0[9], r0[10]);
    d.Line("Preset:%d\r\n", p.Preset);
    const unsigned char* r1 = p.reserved1;
    d.Line("ns:0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x 0x%02x\r\n", r1[0], r1[1], r1[2], r1[3], r1[4],
           r1[5], r1[6], r1[7]);
    d.Line("Tempo LSB:%d\r\n", p.TempoLSB);
    d.Line("Tempo MSB:%d\r\n", p.TempoMSB);
    d.Line("TIME DIVISION:%d\r\n", p.TimeDivision);
    d.Line("SWING:%d\r\n", p.Swing);
    // Knobs and pads are numbered by flat index, starting at 00.
    for (int k = 0; k < kBanks * kKnobsPerBank; ++k) {
        const Knob& n = KnobAt(k);
        d.Line("Knob-%02d  AssignType:%s, MidiChannel:%d, CCNumber:%d, URValue:%d, ULValue:%d, NRPN_MSB:%d, "
               "NRPN_LSB:%d, INC_DEC_Value:%d\r\n",
               k, KnobType2Str(static_cast<signed char>(n.AssignType)), n.MidiChannel, n.CCNumber, n.URValue,
               n.ULValue, n.NRPN_MSB, n.NRPN_LSB, n.INC_DEC_Value);
    }
    for (int i = 0; i < kBanks * kPadsPerBank; ++i) {
        const TriggerPad& t = PadAt(i);
        d.Line("TriggerPad-%02d AssignType:%s, NOTE:%d, MidiChannel:%d, Behavior:%s, A_TOUCH:%s, "
               "ProgramNnumber:%d, ProgramBankMSB:%d, ProgramBankLSB:%d, RGB(%d,%d,%d)\r\n",
               i, PadType2Str(static_cast<signed char>(t.AssignType)), t.NOTE, t.MidiChannel,
               PadBehavior2Str(static_cast<signed char>(t.Behavior)),
               PadA_TOUCH2Str(static_cast<signed char>(t.A_TOUCH)), t.ProgramNnumber, t.ProgramBankMSB,
               t.ProgramBankLSB, t.R, t.G, t.B);
    }
    return d.CopyOut(buf, len);
}

int ProtocolHelper::ToFile(const char* path)
{
    // 1492 bytes is more than the 748 that Serialize needs, so the file gets the marker followed
    // by the image.
    return WriteImageFile(path, kFileBuffer);
}

int ProtocolHelper::ToReadableFile(const char* path)
{
    // The work buffer and the dump buffer have the same size, 16384 bytes.
    return WriteDumpFile(path, kDumpCapacity);
}

QString ProtocolHelper::GetPresetName()
{
    // The 50-byte name field may have no NUL, and NameFromField stops at the end of the field.
    return NameFromField(m_preset.name, static_cast<int>(sizeof m_preset.name));
}

// Each pair converts between a code and its text in the matching table above.
const char* ProtocolHelper::KnobType2Str(signed char code) { return enumtable::Text(kKnobTypes, code); }
int ProtocolHelper::Str2KnobType(const char* text) { return enumtable::Code(kKnobTypes, text); }
const char* ProtocolHelper::PadType2Str(signed char code) { return enumtable::Text(kPadTypes, code); }
int ProtocolHelper::Str2PadType(const char* text) { return enumtable::Code(kPadTypes, text); }
const char* ProtocolHelper::PadBehavior2Str(signed char code) { return enumtable::Text(kPadBehaviors, code); }
int ProtocolHelper::Str2PadBehavior(const char* text) { return enumtable::Code(kPadBehaviors, text); }
const char* ProtocolHelper::PadA_TOUCH2Str(signed char code) { return enumtable::Text(kPadATouch, code); }
int ProtocolHelper::Str2PadA_TOUCH(const char* text) { return enumtable::Code(kPadATouch, text); }
const char* ProtocolHelper::TimeDivision2Str(signed char code) { return enumtable::Text(kTimeDivisions, code); }
int ProtocolHelper::Str2TimeDivision(const char* text) { return enumtable::Code(kTimeDivisions, text); }
const char* ProtocolHelper::Swing2Str(signed char code) { return enumtable::Text(kSwings, code); }
int ProtocolHelper::Str2Swing(const char* text) { return enumtable::Code(kSwings, text); }
