/*
 * Keeps one Ombrel preset in memory and converts it to and from the device's 185-byte image, a
 * readable text dump and files. A layout built once on first use maps every image byte to a byte
 * of OmbrelPreset, and both Parse and Serialize go through it. The constructor zeroes the records
 * and then applies Reset's defaults, so a new helper holds a complete default preset.
 */
#include "OmbrelProtocolHelper.h"

#include "DumpBuilder.h"
#include "EnumTable.h"
#include "ImageLayout.h"

#include <cstddef>
#include <cstring>

namespace {

using Records = OmbrelPreset;

using namespace control_texts;

// Reset copies this whole array into hiddenBlock. Its size is tied to kHiddenBlockSize, so the two
// must change together.
const unsigned char kHiddenBlockDefaults[Records::kHiddenBlockSize] = {
    0, 0, 0, 127, 0, 0, 0, 0, 127, 0, 0, 0, 0, 127, 0, 0, 0, 0, 127, 0, 0, 0, 100, 100};

const char* const kKeyLine =
    "Key-%.02d, AssignType:%s, KeyBehavior:%s, CCNumber:%d, OnValue:%d, OffValue:%d, MidiChannel:%.02d\r\n";
const char* const kKnobLine =
    "Knob, EnableFlag:%s, CCNumber:%d, RightValue:%d, LeftValue:%d, MidiChannel:%.02d\r\n";

constexpr int kFileBufferSize = 370;
constexpr int kDumpBufferSize = 102400;

// The map is built in a function-local static on the first call, and later calls reuse it. Image
// bytes 0 to 5 hold the global record, 6 to 29 the hidden block, and 30 to 179 the 25 six-byte
// keys. Byte 180 holds the knob flag and 181 to 184 the rest of the knob, which ends the image at
// 185.
const layout::ImageLayout& OmbrelImage()
{
    static const layout::ImageLayout image = [] {
        layout::ImageLayout l(OmbrelProtocolHelper::kImageLength);
        // Global record: its six fields in record order.
        l.FieldMajor(0, offsetof(Records, global), sizeof(OmbrelGlobal), 1, 0, sizeof(OmbrelGlobal));
        l.Bytes(6, offsetof(Records, hiddenBlock), Records::kHiddenBlockSize);
        l.FieldMajor(30, offsetof(Records, key), sizeof(OmbrelKey), Records::kKeyCount, 0, sizeof(OmbrelKey));
        // The device only knows on/off for the knob: any non-zero byte is "Enable".
        l.Field(180, offsetof(Records, knob) + offsetof(OmbrelKnob, EnableFlag), 0, 1, 1, layout::AsFlag);
        l.FieldMajor(181, offsetof(Records, knob), sizeof(OmbrelKnob), 1, 1, sizeof(OmbrelKnob) - 1);
        return l;
    }();
    return image;
}

} // namespace

OmbrelProtocolHelper::OmbrelProtocolHelper() : m_preset{}
{
    Reset();
}

int OmbrelProtocolHelper::Parse(const unsigned char* data, int len)
{
    // Returns -1 on null or short input and leaves m_preset untouched. Data longer than the image
    // is accepted and its tail ignored.
    if (!data || len < kImageLength)
        return -1;
    OmbrelImage().Unpack(data, &m_preset);
    return 0;
}

int OmbrelProtocolHelper::Serialize(unsigned char* buf, int& len)
{
    if (!buf || len < kImageLength)
        return -1;
    // The image is cleared first, so any byte the map does not write goes out as zero. len is both
    // the caller's capacity and, on success, the 185 bytes written.
    std::memset(buf, 0, kImageLength);
    OmbrelImage().Pack(&m_preset, buf);
    len = kImageLength;
    return 0;
}

void OmbrelProtocolHelper::Reset()
{
    m_preset.global.MidiChannel = 0;
    m_preset.global.CCChannel = 16;
    m_preset.global.PitchBendSpeed = 1;
    m_preset.global.KeyTranspose = 12;
    m_preset.global.VelocityCurve = 1;
    m_preset.global.ConstVelocity = 100;
    std::memcpy(m_preset.hiddenBlock, kHiddenBlockDefaults, sizeof m_preset.hiddenBlock);
    for (int k = 0; k < OmbrelPreset::kKeyCount; ++k) {
        OmbrelKey& key = m_preset.key[k];
        key.AssignType = 2;
        key.KeyBehavior = 1;
        // Keys get consecutive CC numbers: key 0 gets 12 and key 24 gets 36.
        key.CCNumber = static_cast<unsigned char>(12 + k);
        key.OnValue = 127;
        key.OffValue = 0;
        key.MidiChannel = 16;
    }
    m_preset.knob.EnableFlag = 1;
    m_preset.knob.CCNumber = 20;
    m_preset.knob.RightValue = 127;
    m_preset.knob.LeftValue = 0;
    m_preset.knob.MidiChannel = 16;
}

int OmbrelProtocolHelper::ReadableSerialize(char* buf, int& len)
{
    dump::Buffer<kDumpBufferSize> d;
    d.Line("Global Midi Channel:%.02d\r\n", m_preset.global.MidiChannel);
    // The stored channel is zero-based, so 0 prints as 01. Reset's default of 16 prints as Global.
    if (m_preset.global.CCChannel > 15)
        d.Line("CC# Channel:%s\r\n", "Global");
    else
        d.Line("CC# Channel:%.02d\r\n", m_preset.global.CCChannel + 1);
    d.Line("Pitch Bend Speed:%d\r\n", m_preset.global.PitchBendSpeed);
    d.Line("Key Transpose:%d\r\n", Transpose2Signed(m_preset.global.KeyTranspose));
    d.Line("Velocity Curve:%s\r\n", enumtable::Text(kVelocityCurves, m_preset.global.VelocityCurve));
    d.Line("Const Velocity:%d\r\n", m_preset.global.ConstVelocity);
    for (int k = 0; k < OmbrelPreset::kKeyCount; ++k) {
        const OmbrelKey& key = m_preset.key[k];
        // Keys are numbered from 1 in the dump, so key 0 prints as Key-01.
        d.Line(kKeyLine, k + 1, enumtable::Text(kNoteAssignTypes, key.AssignType),
               enumtable::Text(kBehaviors, key.KeyBehavior), key.CCNumber, key.OnValue, key.OffValue,
               key.MidiChannel);
    }
    d.Line(kKnobLine, enumtable::Text(kEnableFlags, m_preset.knob.EnableFlag), m_preset.knob.CCNumber, m_preset.knob.RightValue,
           m_preset.knob.LeftValue, m_preset.knob.MidiChannel);
    d.Line("\r\n");
    return d.CopyOut(buf, len);
}

int OmbrelProtocolHelper::ToFile(const char* path)
{
    return WriteImageFile(path, kFileBufferSize);
}

int OmbrelProtocolHelper::ToReadableFile(const char* path)
{
    return WriteDumpFile(path, kDumpBufferSize);
}

QString OmbrelProtocolHelper::GetPresetName()
{
    // The Ombrel preset carries no name, so an empty string is returned.
    return QString();
}

unsigned char OmbrelProtocolHelper::Transpose2Unsigned(signed char value)
{
    return enumtable::ToUnsigned(value, 12);
}

signed char OmbrelProtocolHelper::Transpose2Signed(unsigned char value)
{
    return enumtable::ToSigned(value, 12);
}
