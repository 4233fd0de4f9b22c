// Texts of the scene-based surfaces and keyboards (Harvin, Pelmor, Velnic,
// Ombrel), and the key and velocity converters the two keyboards name alike.
#pragma once

#include "EnumTable.h"

namespace control_texts {

// Codes follow array position: 0 is "No Assign", 1 "Control Change", 2 "Note".
inline const char* const kNoteAssignTypes[] = {"No Assign", "Control Change", "Note"};
inline const char* const kBehaviors[] = {"Momentary", "Toggle"};
inline const char* const kEnableFlags[] = {"Disable", "Enable"};
// Code 3, "Const", is the last; 4 and above give "".
inline const char* const kVelocityCurves[] = {"Light", "Normal", "Heavy", "Const"};

// Static forwarders only; each converts through enumtable with code 0 on the first entry.
struct KeyConverters
{
    static const char* VelocityCurve2Str(signed char code) { return enumtable::Text(kVelocityCurves, code); }
    static int Str2VelocityCurve(const char* text) { return enumtable::Code(kVelocityCurves, text); }
    static const char* KeyAssignType2Str(signed char code) { return enumtable::Text(kNoteAssignTypes, code); }
    static int Str2KeyAssignType(const char* text) { return enumtable::Code(kNoteAssignTypes, text); }
    static const char* KeyBehavior2Str(signed char code) { return enumtable::Text(kBehaviors, code); }
    static int Str2KeyBehavior(const char* text) { return enumtable::Code(kBehaviors, text); }
    // Only 0 and 1 have a text; any other flag byte gives an empty string.
    static const char* EnableFlags2Str(signed char code) { return enumtable::Text(kEnableFlags, code); }
    static int Str2EnableFlags(const char* text) { return enumtable::Code(kEnableFlags, text); }
};

} // namespace control_texts
