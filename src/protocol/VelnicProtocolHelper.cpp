/*
 * Supplies the Velnic-specific hooks that the scene-preset base template calls through its friend
 * access. BuildImageMap maps all four scenes into the 1280-byte image. ResetScene writes one
 * scene's defaults, and DumpScene writes one scene's text block. Alongside these are code/text
 * converters for pad fields and the key-transpose conversion. Each hook works on one scene at a
 * time, indexed from 0.
 */
#include "VelnicProtocolHelper.h"

#include "CommUtils.h"
#include "DumpBuilder.h"
#include "EnumTable.h"
#include "ImageLayout.h"

#include <cstdio>
#include <cstring>

namespace {

using control_texts::kBehaviors;
using control_texts::kNoteAssignTypes;

const unsigned char kPadNotes[8] = {24, 45, 49, 51, 36, 38, 42, 46};

} // namespace

// Each scene takes 320 image bytes and one 321-byte VelnicScene, so scene 2 starts at image byte
// 640 and at record offset 642. Inside a scene, the name sits at 0..49, the globals at 50..57, the
// 25 keys × 6 fields at 58..207, the knobs and sliders at 208..247 and the 8 pads × 9 fields at
// 248..319.
layout::ImageLayout VelnicProtocolHelper::BuildImageMap()
{
    using S = VelnicScene;
    using G = VelnicGlobal;
    layout::ImageLayout l(kImageLength);
    for (int s = 0; s < kSceneCount; ++s) {
        const int img = kSceneImageLength * s;
        const size_t rec = sizeof(S) * static_cast<size_t>(s);
        const size_t g = rec + offsetof(S, global);
        // Only 50 of the 51 name bytes travel in the image.
        l.Bytes(img + 0, g + offsetof(G, SceneName), 50)
            .Field(img + 50, g + offsetof(G, MidiChannel), 1, 1)
            .Field(img + 51, g + offsetof(G, PianoKeyCCChannel), 1, 1)
            .Field(img + 52, g + offsetof(G, PitchBendSpeed), 1, 1)
            .Field(img + 53, g + offsetof(G, KeyTranspose), 1, 1)
            .Field(img + 54, g + offsetof(G, KeyVelocityCurve), 1, 1)
            .Field(img + 55, g + offsetof(G, KeyConstVelocity), 1, 1)
            .Field(img + 56, g + offsetof(G, PadVelocityCurve), 1, 1)
            .Field(img + 57, g + offsetof(G, PadConstVelocity), 1, 1)
            .FieldMajor(img + 58, rec + offsetof(S, key), sizeof(VelnicKey), 25, 0, 6)
            // The knobs' and sliders' channels come first, apart from their other fields.
            .Field(img + 208, rec + offsetof(S, knob) + offsetof(VelnicKnob, MidiChannel), sizeof(VelnicKnob), 4)
            .Field(img + 212, rec + offsetof(S, slider) + offsetof(VelnicSlider, MidiChannel),
                   sizeof(VelnicSlider), 4)
            .FieldMajor(img + 216, rec + offsetof(S, knob), sizeof(VelnicKnob), 4, 0, 4)
            .FieldMajor(img + 232, rec + offsetof(S, slider), sizeof(VelnicSlider), 4, 0, 4)
            .FieldMajor(img + 248, rec + offsetof(S, pad), sizeof(VelnicPad), 8, 0, 9);
    }
    return l;
}

void VelnicProtocolHelper::ResetScene(VelnicScene& sc, int s)
{
    VelnicGlobal& g = sc.global;
    // Scenes are named from 1, so index 0 gives SCENE1. snprintf stops at the field size and adds
    // a NUL.
    std::snprintf(g.SceneName, sizeof g.SceneName, "SCENE%d", s + 1);
    g.MidiChannel = 0;
    // 16 is above 15, so the key CC channel follows the global channel.
    g.PianoKeyCCChannel = 16;
    g.PitchBendSpeed = 1;
    // Under the 0..24 storage, 12 means a transpose of 0.
    g.KeyTranspose = 12;
    g.KeyVelocityCurve = 1;
    g.KeyConstVelocity = 127;
    g.PadVelocityCurve = 1;
    g.PadConstVelocity = 127;
    for (int k = 0; k < 25; ++k)
        sc.key[k] = VelnicKey{2, 1, static_cast<unsigned char>(k + 1), 127, 0, 0};
    for (int k = 0; k < 4; ++k) {
        sc.knob[k] = VelnicKnob{1, static_cast<unsigned char>(14 + k), 127, 0, 0};
        sc.slider[k] = VelnicSlider{1, static_cast<unsigned char>(3 + k), 127, 0, 0};
    }
    for (int p = 0; p < 8; ++p)
        sc.pad[p] = VelnicPad{2, kPadNotes[p], 10, 0, 127, 0, 127, 127, 127};
}

void VelnicProtocolHelper::DumpScene(dump::Builder& d, const VelnicScene& sc)
{
    const VelnicGlobal& g = sc.global;
    // The buffer is one byte longer than the field and zero-filled, so %s always finds a NUL, even
    // when all 51 name bytes are used.
    char name[sizeof g.SceneName + 1] = {};
    std::memcpy(name, g.SceneName, sizeof g.SceneName); // never read past the field
    d.Line("Scene Name:%s\r\n", name);
    // The global channel prints as stored, so 0 shows as 00. The key CC channel below prints one
    // higher, so stored 3 shows as 04, and anything above 15 shows as Global.
    d.Line("Global Midi Channel:%.02d\r\n", g.MidiChannel);
    if (g.PianoKeyCCChannel > 15)
        d.Line("Piano Key CC# Channel:%s\r\n", "Global");
    else
        d.Line("Piano Key CC# Channel:%.02d\r\n", g.PianoKeyCCChannel + 1);
    d.Line("Pitch Bend Speed:%d\r\n", g.PitchBendSpeed);
    d.Line("Key Transpose:%d\r\n", KeyTranspose2Signed(g.KeyTranspose));
    d.Line("Key Velocity Curve:%s\r\n", VelocityCurve2Str(static_cast<signed char>(g.KeyVelocityCurve)));
    d.Line("Key Const Velocity:%d\r\n", g.KeyConstVelocity);
    d.Line("Pad Velocity Curve:%s\r\n", VelocityCurve2Str(static_cast<signed char>(g.PadVelocityCurve)));
    d.Line("Pad Const Velocity:%d\r\n", g.PadConstVelocity);
    // Records print from 1 here, not from 0.
    for (int k = 0; k < 25; ++k) {
        const VelnicKey& key = sc.key[k];
        d.Line("Key-%.02d, AssignType:%s, KeyBehavior:%s, CCNumber:%d, OnValue:%d, OffValue:%d, "
               "MidiChannel:%.02d\r\n",
               k + 1, KeyAssignType2Str(static_cast<signed char>(key.AssignType)),
               KeyBehavior2Str(static_cast<signed char>(key.KeyBehavior)), key.CCNumber, key.OnValue,
               key.OffValue, key.MidiChannel);
    }
    for (int k = 0; k < 4; ++k) {
        const VelnicKnob& n = sc.knob[k];
        d.Line("Konb-%d, EnableFlag:%s, CCNumber:%d, URValue:%d, LLValue:%d, MidiChannel:%.02d\r\n", k + 1,
               EnableFlags2Str(static_cast<signed char>(n.EnableFlag)), n.CCNumber, n.URValue, n.LLValue,
               n.MidiChannel);
    }
    for (int k = 0; k < 4; ++k) {
        const VelnicSlider& n = sc.slider[k];
        d.Line("Slider-%d, EnableFlag:%s, CCNumber:%d, URValue:%d, LLValue:%d, MidiChannel:%.02d\r\n", k + 1,
               EnableFlags2Str(static_cast<signed char>(n.EnableFlag)), n.CCNumber, n.URValue, n.LLValue,
               n.MidiChannel);
    }
    for (int p = 0; p < 8; ++p) {
        const VelnicPad& pad = sc.pad[p];
        d.Line("TriggerPad-%d, AssignType:%s, CCNumber:%s(%d), MidiChannel:%.02d, Behavior:%s, OnValue:%d, "
               "OffValue:%d, RGB(%.03d, %.03d, %.03d) \r\n",
               p + 1, PadAssignType2Str(static_cast<signed char>(pad.AssignType)),
               CCommUtils::Note2Name(static_cast<signed char>(pad.CCNumber)), pad.CCNumber, pad.MidiChannel,
               PadBehavior2Str(static_cast<signed char>(pad.Behavior)), pad.OnValue, pad.OffValue, pad.R, pad.G,
               pad.B);
    }
    // A blank line ends each scene's block, so consecutive scenes stay apart in the dump.
    d.Line("\r\n");
}

const char* VelnicProtocolHelper::PadAssignType2Str(signed char code)
{
    return enumtable::Text(kNoteAssignTypes, code);
}
int VelnicProtocolHelper::PadAssignType(const char* text) { return enumtable::Code(kNoteAssignTypes, text); }
const char* VelnicProtocolHelper::PadBehavior2Str(signed char code) { return enumtable::Text(kBehaviors, code); }
int VelnicProtocolHelper::Str2PadBehavior(const char* text) { return enumtable::Code(kBehaviors, text); }

// An offset of 12 maps the stored 0..24 to -12..+12, so stored 12 reads as 0 and -3 stores as 9.
unsigned char VelnicProtocolHelper::KeyTranspose2Unsigned(signed char value)
{
    return enumtable::ToUnsigned(value, 12);
}

signed char VelnicProtocolHelper::KeyTranspose2Signed(unsigned char value)
{
    return enumtable::ToSigned(value, 12);
}
