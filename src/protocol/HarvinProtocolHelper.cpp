#include "HarvinProtocolHelper.h"

#include "HarvinSharedControls.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace harvin_controls;

const unsigned char kTransportCCNumbers[HarvinScene::kTransportkeyCount] = {49, 47, 48, 46, 45, 44};
const char* const kTransportLabels[HarvinScene::kTransportkeyCount] = {"loop", "rew", "ff", "stop", "play", "rec"};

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

        l.Field(img + 0, global + offsetof(HarvinGlobal, MidiChannel), 0, 1);
        l.Bytes(img + 1, global + offsetof(HarvinGlobal, SceneName), 50);
        RecordMajor(l, img + 51, scene + offsetof(HarvinScene, modkey), sizeof(HarvinModkey),
                    HarvinScene::kModkeyCount);
        // Knobs and sliders only know on/off: any non-zero flag byte is "Enable".
        l.Field(img + 110, knobs + offsetof(HarvinKnob, EnableFlag), sizeof(HarvinKnob), HarvinScene::kKnobCount,
                1, layout::AsFlag);
        l.FieldMajor(img + 120, knobs, sizeof(HarvinKnob), HarvinScene::kKnobCount, 1, sizeof(HarvinKnob) - 1);
        l.Field(img + 160, sliders + offsetof(HarvinSlider, EnableFlag), sizeof(HarvinSlider),
                HarvinScene::kSliderCount, 1, layout::AsFlag);
        l.FieldMajor(img + 170, sliders, sizeof(HarvinSlider), HarvinScene::kSliderCount, 1,
                     sizeof(HarvinSlider) - 1);
        l.FieldMajor(img + 210, scene + offsetof(HarvinScene, btn), sizeof(HarvinBtn), HarvinScene::kBtnCount, 0,
                     sizeof(HarvinBtn));
        RecordMajor(l, img + 310, scene + offsetof(HarvinScene, transportKey), sizeof(HarvinTransportkey),
                    HarvinScene::kTransportkeyCount);
    }
    return l;
}

void HarvinProtocolHelper::ResetScene(HarvinScene& sc, int sceneIndex)
{
    // Only the text and its terminator are written: the bytes behind it keep their value.
    std::snprintf(sc.global.SceneName, sizeof sc.global.SceneName, "SCENE%d", sceneIndex + 1);
    sc.global.MidiChannel = 9;
    for (int m = 0; m < HarvinScene::kModkeyCount; ++m)
        ResetModTrigger(sc.modkey[m], m);
    for (int k = 0; k < HarvinScene::kKnobCount; ++k) {
        HarvinKnob& knob = sc.knob[k];
        knob.EnableFlag = 1;
        knob.CCNumber = static_cast<unsigned char>(14 + k);
        knob.RightValue = 127;
        knob.LeftValue = 0;
        knob.MidiChannel = 16;
    }
    for (int k = 0; k < HarvinScene::kSliderCount; ++k) {
        HarvinSlider& slider = sc.slider[k];
        slider.EnableFlag = 1;
        slider.CCNumber = static_cast<unsigned char>(3 + k);
        slider.URValue = 127;
        slider.LLValue = 0;
        slider.MidiChannel = 16;
    }
    for (int b = 0; b < HarvinScene::kBtnCount; ++b) {
        HarvinBtn& btn = sc.btn[b];
        btn.AssignType = 1;
        btn.CCNumber = static_cast<unsigned char>(23 + b);
        btn.Behavior = 0;
        btn.OnValue = 127;
        btn.OffValue = 0;
        btn.AttackValue = 0;
        btn.ReleaseValue = 0;
        btn.MidiChannel = 16;
        btn.R = btn.G = btn.B = 127;
    }
    for (int k = 0; k < HarvinScene::kTransportkeyCount; ++k) {
        HarvinTransportkey& t = sc.transportKey[k];
        t.AssignType = 1;
        t.CCNumber = kTransportCCNumbers[k];
        t.Behavior = 0;
        t.MMCID = 127;
        t.MMCCommand = 2;
        t.OnValue = 127;
        t.OffValue = 0;
        t.MidiChannel = 16;
        t.R = t.G = t.B = 127;
    }
}

void HarvinProtocolHelper::DumpScene(dump::Builder& d, const HarvinScene& sc)
{
    SceneNameLine(d, sc.global.SceneName);
    d.Line("Global Midi Channel:%.02d\r\n", sc.global.MidiChannel);
    for (int m = 0; m < HarvinScene::kModkeyCount; ++m)
        ModTriggerLine(d, m, sc.modkey[m]);
    for (int k = 0; k < HarvinScene::kKnobCount; ++k) {
        const HarvinKnob& knob = sc.knob[k];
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

const char* HarvinProtocolHelper::ModkeyAssignType2Str(signed char code)
{
    return enumtable::Text(kNoteAssignTypes, code);
}

int HarvinProtocolHelper::Str2ModkeyAssignType(const char* text)
{
    return enumtable::Code(kNoteAssignTypes, text);
}

const char* HarvinProtocolHelper::BtnAssignType2Str(signed char code)
{
    return enumtable::Text(kNoteAssignTypes, code);
}

int HarvinProtocolHelper::Str2BtnAssignType(const char* text)
{
    return enumtable::Code(kNoteAssignTypes, text);
}

const char* HarvinProtocolHelper::TransportAssignType2Str(signed char code)
{
    return enumtable::Text(kTransportAssignTypes, code);
}

int HarvinProtocolHelper::Str2TransportAssignType(const char* text)
{
    return enumtable::Code(kTransportAssignTypes, text);
}

const char* HarvinProtocolHelper::Behavior2Str(signed char code)
{
    return enumtable::Text(kBehaviors, code);
}

int HarvinProtocolHelper::Str2Behavior(const char* text)
{
    return enumtable::Code(kBehaviors, text);
}

const char* HarvinProtocolHelper::EnableFlags2Str(signed char code)
{
    return enumtable::Text(kEnableFlags, code);
}

int HarvinProtocolHelper::Str2EnableFlags(const char* text)
{
    return enumtable::Code(kEnableFlags, text);
}

const char* HarvinProtocolHelper::MMCCommandType2Str(signed char code)
{
    return CCommUtils::MMCCommandType2Str(code);
}

int HarvinProtocolHelper::Str2MMCCommandType(const char* text)
{
    return CCommUtils::Str2MMCCommandType(text);
}
