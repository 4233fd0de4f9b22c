// Quorin preset access shared by the editor's widgets: the record types, the
// integer types of the panel's signals and flat-index record lookup.
#pragma once

#include "QuorinProtocolHelper.h"

#include <QString>

#include <cstring>

typedef short INT16;
typedef signed char INT8;

namespace quorin {

inline constexpr int kPadCount = 48;
inline constexpr int kPadsPerBank = 16;
inline constexpr int kKnobCount = 18;
inline constexpr int kKnobsPerBank = 6;
inline constexpr int kPresetSlots = 16;
inline constexpr int kProductCode = 52;
inline constexpr int kDeviceType = 1;
inline constexpr int kNameBytes = 50;

inline TriggerPad& PadRecord(ProtocolHelper& helper, int index) { return helper.PadAt(index); }
inline Knob& KnobRecord(ProtocolHelper& helper, int index) { return helper.KnobAt(index); }

inline INT16 Tempo(const ProtocolHelper& helper)
{
    return static_cast<INT16>(helper.m_preset.TempoLSB | (helper.m_preset.TempoMSB << 7));
}

// The name field as text: up to its first zero byte and never past its 50 bytes.
inline QString PresetName(const ProtocolHelper& helper)
{
    const char* field = helper.m_preset.name;
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, kNameBytes)));
}

// The name as a terminated UTF-8 string, safe to hand to code that reads to a zero.
inline QByteArray PresetNameBytes(const ProtocolHelper& helper)
{
    const char* field = helper.m_preset.name;
    return QByteArray(field, static_cast<int>(strnlen(field, kNameBytes)));
}

} // namespace quorin
