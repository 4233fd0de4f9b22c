/*
 * Lays out the Harvin multi-scene image, resets a scene to factory values, writes a scene's
 * readable dump and converts button assign types. BuildImageMap repeats one scene layout for every
 * scene, placing scene s at s × kSceneImageLength in the image and at s × sizeof(HarvinScene) in
 * the held records. ResetScene and DumpScene each work on the single scene the caller passes.
 */
#include "HarvinProtocolHelper.h"

#include "HarvinSharedControls.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace harvin_controls;

// Paired by index with the labels below: "loop" gets 49, "play" gets 45.
const unsigned char kTransportCCNumbers[HarvinScene::kTransportkeyCount] = {49, 47, 48, 46, 45, 44};
const char* const kTransportLabels[HarvinScene::kTransportkeyCount] = {"loop", "rew", "ff", "stop", "play", "rec"};

// The format strings print the index from 0, so the first knob reads Knob_0.
const char* const kKnobLine =
    "Knob_%d, EnableFlag:%s, CCNumber:%d, RightValue:%d, LeftValue:%d, MidiChannel:%.02d\r\n";
const char* const kSliderLine =
    "Slider_%d, EnableFlag:%s, CCNumber:%d, URValue:%d, LLValue:%d, MidiChannel:%.02d\r\n";
const char* const kButtonLine =
    "Button_%d, AssignType:%s, Behavior:%s, CCNumber:%d, OnValue:%d, OffValue:%d, AttackValue:%d, "
    "ReleaseValue:%d, MidiChannel:%.02d, RGB(%.03d, %.03d, %.03d)\r\n";

} // namespace

// Scene images lie one after another; inside each, bytes 87-109 and 309 are
// reserved and no run covers them, so Serialize leaves them at zero.
layout::ImageLayout HarvinProtocolHelper::BuildImageMap()
{
    layout::ImageLayout l(kImageLength);
    for (int s = 0; s < kSceneCount; ++s) {
        const int img = s * kSceneImageLength;
        const size_t scene = static_cast<size_t>(s) * sizeof(HarvinScene);
        const size_t global = scene + offsetof(HarvinScene, global);
        const size_t knobs = scene + offsetof(HarvinScene, knob);
        const size_t sliders = scene + offsetof(HarvinScene, slider);

        // Byte 0 is the channel and bytes 1-50 the name; the mod key records follow from byte 51.
        l.Field(img + 0, global + offsetof(HarvinGlobal, MidiChannel), 0, 1);
        l.Bytes(img + 1, global + offsetof(HarvinGlobal, SceneName), 50);
        RecordMajor(l, img + 51, scene + offsetof(HarvinScene, modkey), sizeof(HarvinModkey),
                    HarvinScene::kModkeyCount);
        // Knobs and sliders only know on/off: any non-zero flag byte is "Enable".
        l.Field(img + 110, knobs + offsetof(HarvinKnob, EnableFlag), sizeof(HarvinKnob), HarvinScene::kKnobCount,
                1, layout::AsFlag);
        // Each knob is split: its flag sits in the run from byte 110, and the other bytes,
        // everything after EnableFlag, in the run from byte 120.
        l.FieldMajor(img + 120, knobs, sizeof(HarvinKnob), HarvinScene::kKnobCount, 1, sizeof(HarvinKnob) - 1);
        l.Field(img + 160, sliders + offsetof(HarvinSlider, EnableFlag), sizeof(HarvinSlider),
                HarvinScene::kSliderCount, 1, layout::AsFlag);
        l.FieldMajor(img + 170, sliders, sizeof(HarvinSlider), HarvinScene::kSliderCount, 1,
                     sizeof(HarvinSlider) - 1);
        // Buttons travel whole, from their first byte, starting at image byte 210.
        l.FieldMajor(img + 210, scene + offsetof(HarvinScene, btn), sizeof(HarvinBtn), HarvinScene::kBtnCount, 0,
                     sizeof(HarvinBtn));
        RecordMajor(l, img + 310, scene + offsetof(HarvinScene, transportKey), sizeof(HarvinTransportkey),
                    HarvinScene::kTransportkeyCount);
    }
    return l;
}

// Scene index 0 is named "SCENE1". Knob records count up from 14 in their second byte, sliders
// from 3 and buttons from 23; transport keys take their numbers from kTransportCCNumbers.
void HarvinProtocolHelper::ResetScene(HarvinScene& sc, int sceneIndex)
{
    // Only the text and its terminator are written: the bytes behind it keep their value.
    std::snprintf(sc.global.SceneName, sizeof sc.global.SceneName, "SCENE%d", sceneIndex + 1);
    sc.global.MidiChannel = 9;
    for (int m = 0; m < HarvinScene::kModkeyCount; ++m)
        ResetModTrigger(sc.modkey[m], m);
    for (int k = 0; k < HarvinScene::kKnobCount; ++k)
        sc.knob[k] = HarvinKnob{1, static_cast<unsigned char>(14 + k), 127, 0, 16};
    for (int k = 0; k < HarvinScene::kSliderCount; ++k)
        sc.slider[k] = HarvinSlider{1, static_cast<unsigned char>(3 + k), 127, 0, 16};
    for (int b = 0; b < HarvinScene::kBtnCount; ++b)
        sc.btn[b] = HarvinBtn{1, static_cast<unsigned char>(23 + b), 0, 127, 0, 0, 0, 16, 127, 127, 127};
    for (int k = 0; k < HarvinScene::kTransportkeyCount; ++k)
        ResetTransportKey(sc.transportKey[k], kTransportCCNumbers[k], 2);
}

// Lines follow the record order of the scene and end with a blank line, so consecutive scene dumps
// stay apart.
void HarvinProtocolHelper::DumpScene(dump::Builder& d, const HarvinScene& sc)
{
    SceneNameLine(d, sc.global.SceneName);
    d.Line("Global Midi Channel:%.02d\r\n", sc.global.MidiChannel);
    for (int m = 0; m < HarvinScene::kModkeyCount; ++m)
        ModTriggerLine(d, m, sc.modkey[m]);
    for (int k = 0; k < HarvinScene::kKnobCount; ++k) {
        const HarvinKnob& knob = sc.knob[k];
        // Only flag bytes 0 and 1 have a text; any other value prints an empty EnableFlag.
        d.Line(kKnobLine, k, enumtable::Text(kEnableFlags, knob.EnableFlag), knob.CCNumber, knob.RightValue,
               knob.LeftValue, knob.MidiChannel);
    }
    for (int k = 0; k < HarvinScene::kSliderCount; ++k) {
        const HarvinSlider& slider = sc.slider[k];
        d.Line(kSliderLine, k, enumtable::Text(kEnableFlags, slider.EnableFlag), slider.CCNumber, slider.URValue,
               slider.LLValue, slider.MidiChannel);
    }
    for (int b = 0; b < HarvinScene::kBtnCount; ++b) {
        const HarvinBtn& btn = sc.btn[b];
        d.Line(kButtonLine, b, enumtable::Text(kNoteAssignTypes, btn.AssignType),
               enumtable::Text(kBehaviors, btn.Behavior), btn.CCNumber, btn.OnValue, btn.OffValue, btn.AttackValue,
               btn.ReleaseValue, btn.MidiChannel, btn.R, btn.G, btn.B);
    }
    for (int k = 0; k < HarvinScene::kTransportkeyCount; ++k)
        TransportLine(d, kTransportLabels[k], sc.transportKey[k]);
    d.Line("\r\n");
}

// Buttons share the key assign texts: 0 "No Assign", 1 "Control Change", 2 "Note".
const char* HarvinProtocolHelper::BtnAssignType2Str(signed char code)
{
    return enumtable::Text(kNoteAssignTypes, code);
}

int HarvinProtocolHelper::Str2BtnAssignType(const char* text)
{
    return enumtable::Code(kNoteAssignTypes, text);
}

