#include "CalvexProtocolHelper.h"

#include "DumpBuilder.h"
#include "EnumTable.h"
#include "ImageLayout.h"

#include <cstring>

namespace {

const char* const kButtonAssignTypes[] = {"Off-Disabled", "Switched"};
const char* const kButtonModeOptions[] = {"Momentary", "Toggle"};

const layout::ImageLayout& Layout()
{
    static const layout::ImageLayout map = [] {
        using P = CalvexPreset;
        layout::ImageLayout l(CalvexProtocolHelper::kImageLength);
        brelva_family::AddGlobalRuns(l, offsetof(P, global));
        brelva_family::AddPadRuns(l, 52, offsetof(P, pad), 64);
        l.FieldMajor(628, offsetof(P, button), sizeof(CalvexButton), 8, 0, 9);
        brelva_family::AddTransportKeyRuns(l, 700, offsetof(P, transportKey));
        return l;
    }();
    return map;
}

} // namespace

CalvexProtocolHelper::CalvexProtocolHelper()
{
    RestoreInitialState();
}

void CalvexProtocolHelper::RestoreInitialState()
{
    std::memset(&m_preset, 0, sizeof m_preset);
    Reset();
}

int CalvexProtocolHelper::Parse(const unsigned char* data, int len)
{
    if (!data || len < kImageLength)
        return -1;
    Layout().Unpack(data, &m_preset);
    m_preset.global.SceneName[50] = '\0';
    return 0;
}

int CalvexProtocolHelper::Serialize(unsigned char* buf, int& len)
{
    if (!buf || len < kImageLength)
        return -1;
    std::memset(buf, 0, kImageLength);
    Layout().Pack(&m_preset, buf);
    len = kImageLength;
    return 0;
}

void CalvexProtocolHelper::Reset()
{
    brelva_family::ResetGlobal(m_preset.global);
    for (int p = 0; p < 64; ++p)
        brelva_family::ResetPad(m_preset.pad[p], p);
    for (CalvexButton& b : m_preset.button)
        b = CalvexButton{1, 20, 0, 0, 127, 16, 127, 127, 0};
    for (int k = 0; k < brelva_family::kTransportKeyCount; ++k)
        brelva_family::ResetTransportKey(m_preset.transportKey[k], k);
}

int CalvexProtocolHelper::ReadableSerialize(char* buf, int& len)
{
    dump::Buffer<kDumpCapacity> d;
    brelva_family::DumpGlobal(d, m_preset.global);
    for (int p = 0; p < 64; ++p)
        brelva_family::DumpPad(d, m_preset.pad[p], p);
    for (int k = 0; k < 8; ++k) {
        const CalvexButton& b = m_preset.button[k];
        d.Line("Button_%d, AssignType:%s, CCNumber:%d, Mode Option:%s, Max:%d, Min:%d, MidiChannel:%.02d, "
               "RGB(%.03d, %.03d, %.03d)\r\n",
               k, ButtonAssignType2Str(static_cast<signed char>(b.AssignType)), b.CCNumber,
               ButtonModeOption2Str(static_cast<signed char>(b.ModeOption)), b.Max, b.Min, b.MidiChannel, b.R, b.G,
               b.B);
    }
    for (int k = 0; k < brelva_family::kTransportKeyCount; ++k)
        brelva_family::DumpTransportKey(d, m_preset.transportKey[k], k);
    d.Line("\r\n");
    return d.CopyOut(buf, len);
}

int CalvexProtocolHelper::ToFile(const char* path)
{
    return WriteImageFile(path, kFileBuffer);
}

int CalvexProtocolHelper::ToReadableFile(const char* path)
{
    return WriteDumpFile(path, kDumpCapacity);
}

QString CalvexProtocolHelper::GetPresetName()
{
    return NameFromField(m_preset.global.SceneName, static_cast<int>(sizeof m_preset.global.SceneName));
}

void CalvexProtocolHelper::SetPresetIndex(int index)
{
    m_preset.global.preset = static_cast<unsigned char>(index & 0xFF);
}

const char* CalvexProtocolHelper::ButtonAssignType2Str(signed char code)
{
    return enumtable::Text(kButtonAssignTypes, code);
}
int CalvexProtocolHelper::Str2ButtonAssignType(const char* text) { return enumtable::Code(kButtonAssignTypes, text); }
const char* CalvexProtocolHelper::ButtonModeOption2Str(signed char code)
{
    return enumtable::Text(kButtonModeOptions, code);
}
int CalvexProtocolHelper::Str2ButtonModeOption(const char* text) { return enumtable::Code(kButtonModeOptions, text); }
