/*
 * Supplies the Pelmor-specific parts that the scene-preset holder calls: the image map, per-scene
 * defaults and per-scene dump text, plus conversions for pad assign-type text. Each of the four
 * scenes occupies 249 image bytes in turn, so the image is 996 bytes.
 */
#include "PelmorProtocolHelper.h"

#include "HarvinSharedControls.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace harvin_controls;

// Rows follow the order of the transportKey array, so row k gives key k its default CC number, its
// MMC command and its dump label.
struct TransportDefault
{
    const char* label; // as the dump names the key
    unsigned char ccNumber;
    unsigned char mmcCommand;
};
const TransportDefault kTransportKeys[PelmorScene::kTransportkeyCount] = {
    {"loop", 49, 2}, {"rew", 47, 5}, {"ff", 48, 4}, {"rec", 44, 6}, {"stop", 46, 1}, {"play", 45, 3},
};

// The default record of pad p takes kPadNotes[p] as its second value, so pad 0 gets 39.
const unsigned char kPadNotes[PelmorScene::kPadCount] = {39, 48, 45, 43, 51, 49, 36, 38, 40, 42, 44, 46};

const char* const kSliderLine = "slider, EnableFlag:%s, CCNumber:%d, URValue:%d, LLValue:%d, MidiChannel:%.02d\r\n";
const char* const kPadLine = "pad_%d, AssignType:%s, CCNumber:%d, MidiChannel:%d, Behavior:%s,  OnValue:%d, "
                             "OffValue:%d, RGB(%.03d, %.03d, %.03d)\r\n";

} // namespace

// Every byte of the image belongs to a field; nothing is normalised.
layout::ImageLayout PelmorProtocolHelper::BuildImageMap()
{
    layout::ImageLayout l(kImageLength);
    for (int s = 0; s < kSceneCount; ++s) {
        // A scene takes 249 image bytes but 250 record bytes, the extra one being the name's
        // terminator, so both offsets are kept. For example, scene 2 starts at image byte 498 and
        // at record byte 500.
        const int img = s * kSceneImageLength;
        const size_t scene = static_cast<size_t>(s) * sizeof(PelmorScene);
        const size_t global = scene + offsetof(PelmorScene, global);

        l.Field(img + 0, global + offsetof(PelmorGlobal, MidiChannel), 0, 1);
        // Only 50 of the 51 name bytes travel. The rest of the scene's image runs: transport
        // channel at 51, six 11-byte transport keys at 52 to 117, two 9-byte mod keys at 118 to
        // 135, the slider at 136 to 140 and twelve 9-byte pads at 141 to 248.
        l.Bytes(img + 1, global + offsetof(PelmorGlobal, SceneName), 50);
        l.Field(img + 51, global + offsetof(PelmorGlobal, TransportChannel), 0, 1);
        RecordMajor(l, img + 52, scene + offsetof(PelmorScene, transportKey), sizeof(PelmorTransportkey),
                    PelmorScene::kTransportkeyCount);
        RecordMajor(l, img + 118, scene + offsetof(PelmorScene, modkey), sizeof(PelmorModkey),
                    PelmorScene::kModkeyCount);
        RecordMajor(l, img + 136, scene + offsetof(PelmorScene, slider), sizeof(PelmorSlider), 1);
        l.FieldMajor(img + 141, scene + offsetof(PelmorScene, pad), sizeof(PelmorPad), PelmorScene::kPadCount,
                     0, sizeof(PelmorPad));
    }
    return l;
}

void PelmorProtocolHelper::ResetScene(PelmorScene& sc, int sceneIndex)
{
    // Only the text and its terminator are written: the bytes behind it keep their value.
    std::snprintf(sc.global.SceneName, sizeof sc.global.SceneName, "SCENE%d", sceneIndex + 1);
    sc.global.MidiChannel = 9;
    // 16 is above 15, so the dump shows this transport channel as Global.
    sc.global.TransportChannel = 16;
    for (int k = 0; k < PelmorScene::kTransportkeyCount; ++k)
        ResetTransportKey(sc.transportKey[k], kTransportKeys[k].ccNumber, kTransportKeys[k].mmcCommand);
    for (int m = 0; m < PelmorScene::kModkeyCount; ++m)
        ResetModTrigger(sc.modkey[m], m);
    sc.slider = PelmorSlider{1, 3, 127, 0, 16};
    for (int p = 0; p < PelmorScene::kPadCount; ++p)
        sc.pad[p] = PelmorPad{2, kPadNotes[p], 16, 0, 127, 0, 127, 127, 0};
}

void PelmorProtocolHelper::DumpScene(dump::Builder& d, const PelmorScene& sc)
{
    SceneNameLine(d, sc.global.SceneName);
    d.Line("Global Midi Channel:%.02d\r\n", sc.global.MidiChannel);
    // The channel is stored zero-based, so 0 prints as 01.
    if (sc.global.TransportChannel > 15)
        d.Line("Transport Channel:%s\r\n", "Global");
    else
        d.Line("Transport Channel:%.02d\r\n", sc.global.TransportChannel + 1);
    for (int k = 0; k < PelmorScene::kTransportkeyCount; ++k)
        TransportLine(d, kTransportKeys[k].label, sc.transportKey[k]);
    for (int m = 0; m < PelmorScene::kModkeyCount; ++m)
        ModTriggerLine(d, m, sc.modkey[m]);
    d.Line(kSliderLine, enumtable::Text(kEnableFlags, sc.slider.EnableFlag), sc.slider.CCNumber,
           sc.slider.URValue, sc.slider.LLValue, sc.slider.MidiChannel);
    for (int p = 0; p < PelmorScene::kPadCount; ++p) {
        const PelmorPad& pad = sc.pad[p];
        // Pads are numbered from 0 in the dump, unlike the scene names, which start at SCENE1.
        d.Line(kPadLine, p, enumtable::Text(kNoteAssignTypes, pad.AssignType), pad.CCNumber, pad.MidiChannel,
               enumtable::Text(kBehaviors, pad.Behavior), pad.OnValue, pad.OffValue, pad.R, pad.G, pad.B);
    }
    d.Line("\r\n");
}

const char* PelmorProtocolHelper::PadAssignType2Str(unsigned char code)
{
    return enumtable::Text(kNoteAssignTypes, code);
}

int PelmorProtocolHelper::Str2PadAssignType(const char* text)
{
    return enumtable::Code(kNoteAssignTypes, text);
}

