// Images, dumps, names, files and shared instances of the Ruskel, Nadrix, Fennix,
// Gormax and Vintor helpers, one table of cases across the five models.
#include "KeyboardFamilyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

template <class Helper>
Helper& As(ProtocolHelperBase& h)
{
    return dynamic_cast<Helper&>(h);
}

using FieldOf = std::function<unsigned char&(ProtocolHelperBase&)>;

struct OffsetCase
{
    const char* model;
    const char* field;
    int offset;
    FieldOf ref;
};

// The offsets the image maps are checked against, one row per field.
const std::vector<OffsetCase>& OffsetCases()
{
    static const std::vector<OffsetCase> cases = {
        {"Ruskel", "preset", 50, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.global.preset; }},
        {"Ruskel", "padCalibration 15", 72, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.global.padCalibration[15]; }},
        {"Ruskel", "sustain MidiChannel", 78, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.sustainPedal.MidiChannel; }},
        {"Ruskel", "pitch ModeOption", 80, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.pitch.ModeOption; }},
        {"Ruskel", "mod MidiChannel", 87, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.mod.MidiChannel; }},
        {"Ruskel", "key 24 MidiChannel", 237, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.key[24].MidiChannel; }},
        {"Ruskel", "pad 5 Max", 355, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.pad[5].Max; }},
        {"Ruskel", "pad 5 Min", 371, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.pad[5].Min; }},
        {"Ruskel", "button 2 MidiChannel", 491, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.button[2].MidiChannel; }},
        {"Ruskel", "button 4 B", 516, [](ProtocolHelperBase& h) -> unsigned char& { return As<RuskelProtocolHelper>(h).m_preset.button[4].B; }},
        {"Nadrix", "pitch MidiChannel", 80, [](ProtocolHelperBase& h) -> unsigned char& { return As<NadrixProtocolHelper>(h).m_preset.pitch.MidiChannel; }},
        {"Nadrix", "mod AssignType", 81, [](ProtocolHelperBase& h) -> unsigned char& { return As<NadrixProtocolHelper>(h).m_preset.mod.AssignType; }},
        {"Nadrix", "key 36 CCNumber", 197, [](ProtocolHelperBase& h) -> unsigned char& { return As<NadrixProtocolHelper>(h).m_preset.key[36].CCNumber; }},
        {"Nadrix", "key 36 MidiChannel", 308, [](ProtocolHelperBase& h) -> unsigned char& { return As<NadrixProtocolHelper>(h).m_preset.key[36].MidiChannel; }},
        {"Nadrix", "slider 3 ModeOption", 376, [](ProtocolHelperBase& h) -> unsigned char& { return As<NadrixProtocolHelper>(h).m_preset.slider[3].ModeOption; }},
        {"Nadrix", "pad 0 AssignType", 381, [](ProtocolHelperBase& h) -> unsigned char& { return As<NadrixProtocolHelper>(h).m_preset.pad[0].AssignType; }},
        {"Nadrix", "button 0 AssignType", 557, [](ProtocolHelperBase& h) -> unsigned char& { return As<NadrixProtocolHelper>(h).m_preset.button[0].AssignType; }},
        {"Fennix", "padCalibration 7", 64, [](ProtocolHelperBase& h) -> unsigned char& { return As<FennixProtocolHelper>(h).m_preset.global.padCalibration[7]; }},
        {"Fennix", "pitch MidiChannel", 73, [](ProtocolHelperBase& h) -> unsigned char& { return As<FennixProtocolHelper>(h).m_preset.pitch.MidiChannel; }},
        {"Fennix", "knob 3 MidiChannel", 253, [](ProtocolHelperBase& h) -> unsigned char& { return As<FennixProtocolHelper>(h).m_preset.knob[3].MidiChannel; }},
        {"Fennix", "pad 7 MMCCommand", 341, [](ProtocolHelperBase& h) -> unsigned char& { return As<FennixProtocolHelper>(h).m_preset.pad[7].MMCCommand; }},
        {"Fennix", "button 4 AssignType", 386, [](ProtocolHelperBase& h) -> unsigned char& { return As<FennixProtocolHelper>(h).m_preset.button[4].AssignType; }},
        {"Gormax", "knob_accel", 55, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.global.knob_accel; }},
        {"Gormax", "pitch Max", 74, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.pitch.Max; }},
        {"Gormax", "mod key 0 MidiChannel", 87, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.modKey[0].MidiChannel; }},
        {"Gormax", "mod key 3 AssignType", 109, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.modKey[3].AssignType; }},
        {"Gormax", "mod key 3 B", 117, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.modKey[3].B; }},
        {"Gormax", "key 0 AssignType", 118, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.key[0].AssignType; }},
        {"Gormax", "knob 10 CCNumber", 294, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.knob[10].CCNumber; }},
        {"Gormax", "slider 15 MidiChannel", 459, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.slider[15].MidiChannel; }},
        {"Gormax", "pad 15 MMCCommand", 635, [](ProtocolHelperBase& h) -> unsigned char& { return As<GormaxProtocolHelper>(h).m_preset.pad[15].MMCCommand; }},
        {"Vintor", "MidiChannel", 51, [](ProtocolHelperBase& h) -> unsigned char& { return As<VintorProtocolHelper>(h).m_preset.global.MidiChannel; }},
        {"Vintor", "button 25 MMCID", 233, [](ProtocolHelperBase& h) -> unsigned char& { return As<VintorProtocolHelper>(h).m_preset.button[25].MMCID; }},
        {"Vintor", "button 25 B", 337, [](ProtocolHelperBase& h) -> unsigned char& { return As<VintorProtocolHelper>(h).m_preset.button[25].B; }},
        {"Vintor", "knob 0 RightValue", 386, [](ProtocolHelperBase& h) -> unsigned char& { return As<VintorProtocolHelper>(h).m_preset.knob[0].RightValue; }},
        {"Vintor", "slider 8 Max", 508, [](ProtocolHelperBase& h) -> unsigned char& { return As<VintorProtocolHelper>(h).m_preset.slider[8].Max; }},
        {"Vintor", "slider 8 MidiChannel", 535, [](ProtocolHelperBase& h) -> unsigned char& { return As<VintorProtocolHelper>(h).m_preset.slider[8].MidiChannel; }},
    };
    return cases;
}

using Edit = std::function<void(ProtocolHelperBase&)>;

struct DumpCase
{
    const char* model;
    const char* what;
    Edit edit;
    const char* expected;
};

const std::vector<DumpCase>& DumpCases()
{
    static const std::vector<DumpCase> cases = {
        {"Ruskel", "header", [](ProtocolHelperBase&) {},
         "Scene Name:PRESET1\r\npreset:00\r\nKeyTranspose:12\r\noctave:04\r\nGlobal Midi Channel:00\r\nkCurve:00\r\n"
         "pCurve:00\r\ndisplayType:Key Transpose\r\npadCalibration-0, value:64padCalibration-1, value:64"},
        {"Ruskel", "calibration runs into the pedal", [](ProtocolHelperBase&) {},
         "padCalibration-15, value:64Sustain pedal AssignType:Switched, CCNumber:64, ModeOption:Gate, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Ruskel", "display type outside the table", [](ProtocolHelperBase& h) { As<RuskelProtocolHelper>(h).m_preset.global.displayType = 5; },
         "\r\ndisplayType:\r\n"},
        {"Ruskel", "pitch hold", [](ProtocolHelperBase& h) { As<RuskelProtocolHelper>(h).m_preset.pitch.ModeOption = 1; },
         "\r\nPitch AssignType:Pitch Bend, ModeOption:Hold, MidiChannel:16\r\n"},
        {"Ruskel", "mod aftertouch prints RPN", [](ProtocolHelperBase& h) { auto& m = As<RuskelProtocolHelper>(h).m_preset.mod; m.AssignType = 3; m.ModeOption = 1; },
         "\r\nMod AssignType:Aftertouch, CCNumber:1, ModeOption:RPN, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Ruskel", "mod continuous", [](ProtocolHelperBase& h) { As<RuskelProtocolHelper>(h).m_preset.mod.ModeOption = 2; },
         "\r\nMod AssignType:Continuous, CCNumber:1, ModeOption:Relative2, Min:0"},
        {"Ruskel", "mod off prints the byte", [](ProtocolHelperBase& h) { auto& m = As<RuskelProtocolHelper>(h).m_preset.mod; m.AssignType = 0; m.ModeOption = 200; },
         "\r\nMod AssignType:Off-Disabled, CCNumber:1, ModeOption:200, Min:0"},
        {"Ruskel", "mod NRPN/RPN mode outside the table", [](ProtocolHelperBase& h) { auto& m = As<RuskelProtocolHelper>(h).m_preset.mod; m.AssignType = 2; m.ModeOption = 2; },
         "\r\nMod AssignType:NRPN/RPN, CCNumber:1, ModeOption:, Min:0"},
        {"Ruskel", "last key", [](ProtocolHelperBase&) {},
         "\r\nKey-25, AssignType:Note, KeyBehavior:Gate, CCNumber:72, OnValue:127, OffValue:0, MidiChannel:16\r\nKnob 01, "},
        {"Ruskel", "knob NRPN", [](ProtocolHelperBase& h) { auto& k = As<RuskelProtocolHelper>(h).m_preset.knob[7]; k.AssignType = 2; k.ModeOption = 0; },
         "\r\nKnob 08, AssignType:NRPN/RPN, CCNumber:20, URValue:127, LLValue:0, ModeOption:NRPN, MidiChannel:16\r\n"},
        {"Ruskel", "knob off prints the byte", [](ProtocolHelperBase& h) { auto& k = As<RuskelProtocolHelper>(h).m_preset.knob[0]; k.AssignType = 0; k.ModeOption = 3; },
         "\r\nKnob 01, AssignType:Off-Disabled, CCNumber:20, URValue:127, LLValue:0, ModeOption:3, MidiChannel:16\r\n"},
        {"Ruskel", "first pad", [](ProtocolHelperBase&) {},
         "\r\nTriggerPad 01, AssignType:Note, CCNumber:F#1(30), MidiChannel:16, ModeOption:Gate, Min:0, Max:127, RGB(127, 127, 000), MMCID:127, MMCCommand:Play \r\n"},
        {"Ruskel", "pad note above 127", [](ProtocolHelperBase& h) { As<RuskelProtocolHelper>(h).m_preset.pad[15].CCNumber = 200; },
         "\r\nTriggerPad 16, AssignType:Note, CCNumber:(200), MidiChannel:16"},
        {"Ruskel", "button MMC and end", [](ProtocolHelperBase& h) { auto& b = As<RuskelProtocolHelper>(h).m_preset.button[4]; b.AssignType = 2; b.MMCCommand = 13; },
         "\r\nbutton 05, AssignType:MMC, CCNumber:E-1(4), MidiChannel:16, ModeOption:Gate, Min:0, Max:127, RGB(127, 127, 000), MMCID:127, MMCCommand:MMC Reset \r\n\r\n"},
        {"Nadrix", "pitch without mode", [](ProtocolHelperBase&) {},
         "MidiChannel:16\r\nPitch AssignType:Pitch Bend, MidiChannel:16\r\nMod AssignType:Continuous"},
        {"Nadrix", "mod aftertouch prints RPN", [](ProtocolHelperBase& h) { auto& m = As<NadrixProtocolHelper>(h).m_preset.mod; m.AssignType = 3; m.ModeOption = 1; },
         "Mod AssignType:Aftertouch, CCNumber:1, ModeOption:RPN, Min:0"},
        {"Nadrix", "last key", [](ProtocolHelperBase&) {},
         "\r\nKey-37, AssignType:Note, KeyBehavior:Gate, CCNumber:72, OnValue:127, OffValue:0, MidiChannel:16\r\nKnob 01, "},
        {"Nadrix", "sliders follow the knobs", [](ProtocolHelperBase&) {},
         "\r\nKnob 08, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"
         "Slider 01, AssignType:Continuous, CCNumber:3, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"},
        {"Nadrix", "slider RPN", [](ProtocolHelperBase& h) { auto& s = As<NadrixProtocolHelper>(h).m_preset.slider[3]; s.AssignType = 2; s.ModeOption = 1; },
         "\r\nSlider 04, AssignType:NRPN/RPN, CCNumber:3, URValue:127, LLValue:0, ModeOption:RPN, MidiChannel:16\r\nTriggerPad 01, "},
        {"Nadrix", "slider unknown assign prints the byte", [](ProtocolHelperBase& h) { auto& s = As<NadrixProtocolHelper>(h).m_preset.slider[0]; s.AssignType = 3; s.ModeOption = 2; },
         "\r\nSlider 01, AssignType:, CCNumber:3, URValue:127, LLValue:0, ModeOption:2, MidiChannel:16\r\n"},
        {"Fennix", "calibration runs into the pedal", [](ProtocolHelperBase&) {},
         "padCalibration-7, value:64Sustain pedal AssignType:Switched"},
        {"Fennix", "pads follow the knobs", [](ProtocolHelperBase& h) { As<FennixProtocolHelper>(h).m_preset.slider[0].CCNumber = 99; },
         "\r\nKnob 04, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\nTriggerPad 01, "},
        {"Fennix", "last pad", [](ProtocolHelperBase&) {},
         "\r\nTriggerPad 08, AssignType:Note, CCNumber:C#2(37), MidiChannel:16"},
        {"Gormax", "header", [](ProtocolHelperBase&) {},
         "Scene Name:PRESET1\r\npreset:00\r\nKeyTranspose:12\r\nGlobal Midi Channel:00\r\nv_curve:00\r\np_curve:00\r\n"
         "knob_accel:00\r\npadCalibration-0, value:64"},
        {"Gormax", "calibration runs into the pedal", [](ProtocolHelperBase&) {},
         "padCalibration-7, value:64Sustain pedal AssignType:Switched, CCNumber:64, ModeOption:Gate, Min:0, Max:127, MidiChannel:16\r\n"
         "Pitch AssignType:Pitch Bend, CCNumber:64, ModeOption:Standard, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Gormax", "continuous pedal keeps the Gate/Toggle text", [](ProtocolHelperBase& h) { auto& s = As<GormaxProtocolHelper>(h).m_preset.sustainPedal; s.AssignType = 3; s.ModeOption = 2; },
         "Sustain pedal AssignType:Continuous, CCNumber:64, ModeOption:, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Gormax", "mod aftertouch prints Hold", [](ProtocolHelperBase& h) { auto& m = As<GormaxProtocolHelper>(h).m_preset.mod; m.AssignType = 3; m.ModeOption = 1; },
         "\r\nMod AssignType:Aftertouch, CCNumber:1, ModeOption:Hold, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Gormax", "mod NRPN", [](ProtocolHelperBase& h) { auto& m = As<GormaxProtocolHelper>(h).m_preset.mod; m.AssignType = 2; m.ModeOption = 1; },
         "\r\nMod AssignType:NRPN/RPN, CCNumber:1, ModeOption:RPN, Min:0"},
        {"Gormax", "mod off prints the byte", [](ProtocolHelperBase& h) { auto& m = As<GormaxProtocolHelper>(h).m_preset.mod; m.AssignType = 7; m.ModeOption = 9; },
         "\r\nMod AssignType:, CCNumber:1, ModeOption:9, Min:0"},
        {"Gormax", "mod keys in order", [](ProtocolHelperBase& h) { As<GormaxProtocolHelper>(h).m_preset.modKey[3] = GormaxModKey{3, 1, 60, 2, 100, 5, 1, 2, 3}; },
         "Max:127, MidiChannel:16\r\n"
         "ModKey AssignType:Off-Disabled, Behavior:Gate, CCNumber:0, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)\r\n"
         "ModKey AssignType:Off-Disabled, Behavior:Gate, CCNumber:0, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)\r\n"
         "ModKey AssignType:Off-Disabled, Behavior:Gate, CCNumber:0, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)\r\n"
         "ModKey AssignType:Octave, Behavior:Toggle, CCNumber:60, OnValue:100, OffValue:5, MidiChannel:02, RGB(001, 002, 003)\r\n"
         "Key-01, "},
        {"Gormax", "knob banks", [](ProtocolHelperBase& h) { As<GormaxProtocolHelper>(h).m_preset.knob[10].CCNumber = 77; },
         "\r\nKnob 1-08, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"
         "Knob 2-01, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"
         "Knob 2-02, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"
         "Knob 2-03, AssignType:Continuous, CCNumber:77, "},
        {"Gormax", "slider NRPN", [](ProtocolHelperBase& h) { auto& s = As<GormaxProtocolHelper>(h).m_preset.slider[8]; s.AssignType = 2; s.ModeOption = 0; },
         "\r\nSlider 2-01, AssignType:NRPN/RPN, CCNumber:11, URValue:127, LLValue:0, ModeOption:NRPN, MidiChannel:16\r\n"},
        {"Gormax", "last pad and end", [](ProtocolHelperBase& h) { As<GormaxProtocolHelper>(h).m_preset.pad[15].MMCCommand = 14; },
         "\r\nTriggerPad 2-08, AssignType:Note, CCNumber:C#2(37), MidiChannel:16, ModeOption:Gate, Min:0, Max:127, RGB(127, 127, 000), MMCID:127, MMCCommand: \r\n\r\n"},
        {"Vintor", "header", [](ProtocolHelperBase&) {},
         "Preset Name:PRESET1\r\npreset:00\r\nGlobal Midi Channel:09\r\nButton_0, "},
        {"Vintor", "button without MMC command", [](ProtocolHelperBase& h) { As<VintorProtocolHelper>(h).m_preset.button[0].MMCCommand = 0; },
         "\r\nButton_0, AssignType:Patch Change, ModeOption:Toggle, CCNumber:23, MMCID:127, MMCCommand: Min:0, Max:127, MidiChannel:16, RGB(127, 127, 127)\r\n"},
        {"Vintor", "last button", [](ProtocolHelperBase&) {},
         "\r\nButton_25, AssignType:Patch Change, ModeOption:Toggle, CCNumber:48, MMCID:127, MMCCommand:Play Min:0, Max:127, MidiChannel:16, RGB(127, 127, 127)\r\nKnob_0, "},
        {"Vintor", "knob aftertouch prints the mode text", [](ProtocolHelperBase& h) { auto& k = As<VintorProtocolHelper>(h).m_preset.knob[0]; k.AssignType = 3; k.ModeOption = 1; },
         "\r\nKnob_0, AssignType:Aftertouch, ModeOption:Relative1, CCNumber:14, RightValue:127, LeftValue:0, MidiChannel:16\r\n"},
        {"Vintor", "knob RPN", [](ProtocolHelperBase& h) { auto& k = As<VintorProtocolHelper>(h).m_preset.knob[23]; k.AssignType = 2; k.ModeOption = 1; },
         "\r\nKnob_23, AssignType:NRPN/RPN, ModeOption:RPN, CCNumber:37, "},
        {"Vintor", "knob mode outside the table is empty", [](ProtocolHelperBase& h) { auto& k = As<VintorProtocolHelper>(h).m_preset.knob[1]; k.AssignType = 0; k.ModeOption = 9; },
         "\r\nKnob_1, AssignType:Off-Disabled, ModeOption:, CCNumber:15, "},
        {"Vintor", "last slider and end", [](ProtocolHelperBase& h) { auto& s = As<VintorProtocolHelper>(h).m_preset.slider[8]; s.AssignType = 2; s.ModeOption = 0; },
         "\r\nSlider_8, AssignType:NRPN/RPN, ModeOption:NRPN, CCNumber:11, Max:127, Min:0, MidiChannel:16\r\n\r\n"},
    };
    return cases;
}

void AddModelRows()
{
    QTest::addColumn<QString>("model");
    for (const FamilyModel& m : FamilyModels())
        QTest::newRow(qPrintable(m.name)) << m.name;
}

} // namespace

class TestKeyboardFamilyHelpers : public QObject
{
    Q_OBJECT

private slots:
    void imageMapCoversEveryByteOnce_data() { AddModelRows(); }
    void imageMapCoversEveryByteOnce()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        const std::vector<int> coverage = m.imageMap().Coverage();
        QCOMPARE(static_cast<int>(coverage.size()), m.imageLength);
        for (int i = 0; i < m.imageLength; ++i) {
            if (coverage[static_cast<size_t>(i)] != 1)
                QFAIL(qPrintable(QString("image byte %1 written by %2 fields").arg(i).arg(coverage[static_cast<size_t>(i)])));
        }
    }

    // Every image byte is one field: random images come back unchanged, and
    // nothing of the previous preset survives a Parse.
    void roundTripOfRandomImages_data() { AddModelRows(); }
    void roundTripOfRandomImages()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        std::mt19937 rng(static_cast<unsigned>(m.imageLength));
        for (int n = 0; n < 10000; ++n) {
            const QByteArray image = RandomImage(rng, m.imageLength);
            QCOMPARE(helper->Parse(reinterpret_cast<const unsigned char*>(image.constData()), image.size()), 0);
            const QByteArray back = SerializeOf(*helper, m.imageLength);
            if (back != image)
                QFAIL(qPrintable(QString("image %1 differs after a round trip").arg(n)));
            // The 51st name byte is never written by Parse.
            QCOMPARE(m.records(*helper)[kbfamily::kNameImageBytes], static_cast<unsigned char>(0));
        }
    }

    void parseRefusesNullAndShortImages_data() { AddModelRows(); }
    void parseRefusesNullAndShortImages()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        std::mt19937 rng(7);
        const QByteArray image = RandomImage(rng, m.imageLength);
        const QByteArray before(reinterpret_cast<const char*>(m.records(*helper)), static_cast<int>(m.recordSize));
        const auto* data = reinterpret_cast<const unsigned char*>(image.constData());
        QCOMPARE(helper->Parse(data, m.imageLength - 1), -1);
        QCOMPARE(helper->Parse(nullptr, m.imageLength), -1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(m.records(*helper)), static_cast<int>(m.recordSize)), before);
        QCOMPARE(helper->Parse(data, m.imageLength), 0);
        QCOMPARE(SerializeOf(*helper, m.imageLength), image);
    }

    // The capacity must hold the image; a larger one keeps its bytes after the image.
    void serializeChecksTheCapacity_data() { AddModelRows(); }
    void serializeChecksTheCapacity()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        QByteArray buf(m.imageLength + 120, '\xEE');
        auto* data = reinterpret_cast<unsigned char*>(buf.data());
        int len = m.imageLength - 1;
        QCOMPARE(helper->Serialize(data, len), -1);
        QCOMPARE(len, m.imageLength - 1);
        QCOMPARE(buf, QByteArray(m.imageLength + 120, '\xEE'));
        len = m.imageLength;
        QCOMPARE(helper->Serialize(nullptr, len), -1);
        len = buf.size();
        QCOMPARE(helper->Serialize(data, len), 0);
        QCOMPARE(len, m.imageLength);
        QCOMPARE(buf.mid(m.imageLength), QByteArray(120, '\xEE'));
    }

    void fieldOffsets_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < OffsetCases().size(); ++i) {
            const OffsetCase& c = OffsetCases()[i];
            QTest::newRow(qPrintable(QString("%1 %2").arg(c.model, c.field))) << static_cast<int>(i);
        }
    }
    void fieldOffsets()
    {
        QFETCH(int, index);
        const OffsetCase& c = OffsetCases()[static_cast<size_t>(index)];
        const FamilyModel& m = FamilyModelNamed(c.model);

        // Serialize: the field lands at its offset and nowhere else.
        auto helper = m.make();
        const QByteArray before = SerializeOf(*helper, m.imageLength);
        const unsigned char marker = static_cast<unsigned char>(c.ref(*helper) ^ 0xA5);
        c.ref(*helper) = marker;
        const QByteArray after = SerializeOf(*helper, m.imageLength);
        for (int i = 0; i < m.imageLength; ++i) {
            if (i == c.offset)
                QCOMPARE(static_cast<unsigned char>(after[i]), marker);
            else if (after[i] != before[i])
                QFAIL(qPrintable(QString("byte %1 changed as well").arg(i)));
        }

        // Parse: the byte at the offset is what the field reads.
        QByteArray image(m.imageLength, '\x11');
        image[c.offset] = '\x3C';
        auto parsed = m.make();
        QCOMPARE(parsed->Parse(reinterpret_cast<const unsigned char*>(image.constData()), image.size()), 0);
        QCOMPARE(c.ref(*parsed), static_cast<unsigned char>(0x3C));
    }

    void setPresetIndexWritesTheLowByte_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        for (const FamilyModel& m : FamilyModels()) {
            QTest::newRow(qPrintable(m.name + " 7")) << m.name << 7 << 7;
            QTest::newRow(qPrintable(m.name + " 263")) << m.name << 263 << 7;
            QTest::newRow(qPrintable(m.name + " -1")) << m.name << -1 << 255;
        }
    }
    void setPresetIndexWritesTheLowByte()
    {
        QFETCH(QString, model);
        QFETCH(int, index);
        QFETCH(int, stored);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        helper->SetPresetIndex(index);
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(SerializeOf(*helper, m.imageLength).at(50))), stored);
    }

    void dumpTexts_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < DumpCases().size(); ++i) {
            const DumpCase& c = DumpCases()[i];
            QTest::newRow(qPrintable(QString("%1 %2").arg(c.model, c.what))) << static_cast<int>(i);
        }
    }
    void dumpTexts()
    {
        QFETCH(int, index);
        const DumpCase& c = DumpCases()[static_cast<size_t>(index)];
        auto helper = FamilyModelNamed(c.model).make();
        c.edit(*helper);
        const QByteArray text = DumpOf(*helper);
        if (!text.contains(c.expected))
            QFAIL(qPrintable(QString("missing \"%1\" in:\n%2").arg(QString::fromLatin1(c.expected), QString::fromLatin1(text))));
        QVERIFY(text.endsWith("\r\n\r\n"));
    }

    // Lengths of the default dumps, and the capacity rule at exactly that length.
    void dumpLengthAndCapacity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("length");
        QTest::newRow("Nadrix") << "Nadrix" << 8749;
        QTest::newRow("Fennix") << "Fennix" << 5361;
        QTest::newRow("Vintor") << "Vintor" << 7408;
    }
    void dumpLengthAndCapacity()
    {
        QFETCH(QString, model);
        QFETCH(int, length);
        auto helper = FamilyModelNamed(model).make();
        QByteArray buf(length + 1, '#');
        int len = length - 1;
        QCOMPARE(helper->ReadableSerialize(buf.data(), len), -2);
        QCOMPARE(len, length - 1);
        QCOMPARE(buf, QByteArray(length + 1, '#'));
        len = length;
        QCOMPARE(helper->ReadableSerialize(buf.data(), len), 0);
        QCOMPARE(len, length);
        QCOMPARE(buf.at(length), '#');
        QCOMPARE(DumpOf(*helper), buf.left(length));
    }

    // Names read to their first NUL and never past their 51-byte field.
    void namesStayInsideTheirField_data() { AddModelRows(); }
    void namesStayInsideTheirField()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        QCOMPARE(helper->GetPresetName(), QString("PRESET1"));

        QByteArray image = SerializeOf(*helper, m.imageLength);
        const QByteArray name50 = QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx");
        QCOMPARE(name50.size(), 50);
        image.replace(0, 50, name50);
        image[50] = '\x07';
        QCOMPARE(helper->Parse(reinterpret_cast<const unsigned char*>(image.constData()), image.size()), 0);
        QCOMPARE(helper->GetPresetName(), QString::fromLatin1(name50));
        QVERIFY(DumpOf(*helper).contains("Name:" + name50 + "\r\npreset:07\r\n"));

        // A name filling all 51 bytes stops at the field's end, not at the preset byte.
        m.records(*helper)[50] = 'y';
        QCOMPARE(helper->GetPresetName(), QString::fromLatin1(name50 + "y"));
        QVERIFY(DumpOf(*helper).contains("Name:" + name50 + "y\r\npreset:07\r\n"));
    }

    // Reset sets the name with its terminator and keeps the bytes behind it.
    void resetWritesTheDefaultName_data() { AddModelRows(); }
    void resetWritesTheDefaultName()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        unsigned char* rec = m.records(*helper);
        std::memset(rec, 'z', 50);
        helper->Reset();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(rec), 10), QByteArray("PRESET1\0zz", 10));
        QCOMPARE(helper->GetPresetName(), QString("PRESET1"));
    }

    void sharedInstanceReturnsToDefaults_data() { AddModelRows(); }
    void sharedInstanceReturnsToDefaults()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        ProtocolHelperBase* shared = m.restoreInstance();
        QCOMPARE(m.restoreInstance(), shared);
        std::mt19937 rng(3);
        const QByteArray image = RandomImage(rng, m.imageLength);
        QCOMPARE(shared->Parse(reinterpret_cast<const unsigned char*>(image.constData()), image.size()), 0);
        m.records(*shared)[50] = 'Q';
        m.restoreInstance();
        auto fresh = m.make();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(m.records(*shared)), static_cast<int>(m.recordSize)),
                 QByteArray(reinterpret_cast<const char*>(m.records(*fresh)), static_cast<int>(m.recordSize)));
    }

    void filesHoldTheImageAndTheDump_data() { AddModelRows(); }
    void filesHoldTheImageAndTheDump()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        helper->SetPresetIndex(3);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString image = QDir(dir.path()).filePath("preset.bin");
        const QString text = QDir(dir.path()).filePath("send.log");
        QCOMPARE(helper->ToFile(QFile::encodeName(image).constData()), 0);
        QCOMPARE(helper->ToReadableFile(QFile::encodeName(text).constData()), 0);
        QFile imageFile(image);
        QVERIFY(imageFile.open(QIODevice::ReadOnly));
        QCOMPARE(imageFile.readAll(), SerializeOf(*helper, m.imageLength));
        QFile textFile(text);
        QVERIFY(textFile.open(QIODevice::ReadOnly));
        QCOMPARE(textFile.readAll(), DumpOf(*helper));

        const QString missing = QDir(dir.path()).filePath("no/such/folder/x");
        QCOMPARE(helper->ToFile(QFile::encodeName(missing).constData()), -1);
        QCOMPARE(helper->ToReadableFile(QFile::encodeName(missing).constData()), -1);
    }
};

QTEST_APPLESS_MAIN(TestKeyboardFamilyHelpers)
#include "tst_keyboard_family_helpers.moc"
