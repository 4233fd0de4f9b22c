// Panel pages and batch-edit sections of the scene surfaces' switch controls
// (pads, buttons and mod triggers whose assign type is 0 No Assign, 1 Control
// Change or 2 Note) and of their enable-switched ranges (sliders, knobs): the
// rows are built here once from the byte offsets a model names.
#pragma once

#include "kit/SharedControlTables.h"

#include <QRect>

#include <cstddef>

namespace kit {

// A protocol helper's converter that takes its codes as unsigned bytes, as a
// list row's converter (which hands them on as signed bytes).
template <const char* (*ToText)(unsigned char)>
const char* UnsignedOptionText(signed char value)
{
    return ToText(static_cast<unsigned char>(value));
}

// Byte offsets of a switch record and the texts of its assign type.
struct SwitchFields
{
    OptionTexts assign;
    int assignType, number, behavior, onValue, offValue, channel, r, g, b;
};

template <class Record>
constexpr SwitchFields SwitchFieldsOf(OptionTexts assign)
{
    return {assign,
            static_cast<int>(offsetof(Record, AssignType)),
            static_cast<int>(offsetof(Record, CCNumber)),
            static_cast<int>(offsetof(Record, Behavior)),
            static_cast<int>(offsetof(Record, OnValue)),
            static_cast<int>(offsetof(Record, OffValue)),
            static_cast<int>(offsetof(Record, MidiChannel)),
            static_cast<int>(offsetof(Record, R)),
            static_cast<int>(offsetof(Record, G)),
            static_cast<int>(offsetof(Record, B))};
}

// The rows of a switch page by assign type. A Note control shows its ON value
// only when the model's record plays one (`noteCount` 8 with it, 7 without).
struct SwitchRows
{
    PanelRow none[4];
    PanelRow controlChange[9];
    PanelRow note[8];
    int noteCount;
};

constexpr SwitchRows MakeSwitchRows(const SwitchFields& f, OptionTexts behaviour, const char* behaviourCaption,
                                    bool noteHasOnValue)
{
    const PanelRow assign = rows::Option("Assign Type:", f.assignType, f.assign.toText, f.assign.toValue, 3, true);
    const PanelRow behave = rows::Option(behaviourCaption, f.behavior, behaviour.toText, behaviour.toValue, 2);
    const PanelRow on = rows::Value7("ON Value:", f.onValue);
    const PanelRow channel = rows::Channel("MIDI Channel:", f.channel);
    const PanelRow red = rows::Colour("Color R:", f.r);
    const PanelRow green = rows::Colour("Color G:", f.g);
    const PanelRow blue = rows::Colour("Color B:", f.b);
    const PanelRow note = rows::Note("Note Number:", f.number);
    SwitchRows out{
        {assign, red, green, blue},
        {assign, rows::Value7("CC Number:", f.number), on, rows::Value7("OFF Value:", f.offValue), behave, channel,
         red, green, blue},
        {assign, note, on, behave, channel, red, green, blue},
        8,
    };
    if (!noteHasOnValue) {
        const PanelRow withoutOn[7] = {assign, note, behave, channel, red, green, blue};
        for (int i = 0; i < 7; ++i)
            out.note[i] = withoutOn[i];
        out.noteCount = 7;
    }
    return out;
}

// `title` with the rows of the assign type; an unknown type shows row 1 alone.
PanelPage SwitchPageFor(const QString& title, const SwitchRows& switchRows, unsigned char assignType);

// An enable-switched range (EnableFlag, CCNumber, upper, lower, MidiChannel):
// "Enable:" alone, or all five rows while the flag is exactly 1.
struct EnableRangeRows
{
    PanelRow rows[5];
};

constexpr EnableRangeRows MakeEnableRangeRows(OptionTexts enable, int enableFlag, int number, int upper, int lower,
                                              int channel, const char* upperCaption, const char* lowerCaption)
{
    return EnableRangeRows{{
        rows::Option("Enable:", enableFlag, enable.toText, enable.toValue, 2, true),
        rows::Value7("CC Number:", number),
        rows::Value7(upperCaption, upper),
        rows::Value7(lowerCaption, lower),
        rows::Channel("MIDI Channel:", channel),
    }};
}

PanelPage EnableRangePageFor(const QString& title, const EnableRangeRows& rangeRows, unsigned char enableFlag);

// A scene's Global page: "Global Config <scene + 1>", the scene name and the
// global channel ("1".."16", no "Global") of a record with SceneName and MidiChannel.
template <class Global>
PanelPage SceneGlobalPage(int scene, const unsigned char*)
{
    static constexpr PanelRow kRows[] = {
        rows::Name("Scene Name:", offsetof(Global, SceneName), sizeof(Global::SceneName)),
        rows::PlainChannel("Global MIDI Ch:", offsetof(Global, MidiChannel)),
    };
    return PageOf(QStringLiteral("Global Config %1").arg(scene + 1), kRows);
}

// Nine rows in two column pairs (rows 6 to 9 beside rows 2 to 5), values 190
// pixels wide, lists 160 (130 on row 1), names of at most 25 characters.
PanelGeometry TwoColumnSceneGeometry();

// Where a batch section stands: its check box and its rows (26 pixels apart).
struct BatchSectionPlace
{
    const char* checkBoxName;
    const char* checkBoxText;
    QRect checkBoxRect;
    const char* rowPrefix;
    int rowX;
    int rowY;
};

// Row ids of a switch section (section base plus the model's codes).
struct SwitchBatchIds
{
    int assign, start, behavior, channel, color, onValue, offValue, scale, order;
};

// A switch section of eight rows: Assign Type "Note" 2, "Control Change" 1,
// "No Assign" 0. Note: Behavior, Midi Channel, On Value (when
// `noteHasOnValue`), Color, Scale, Note Start; Control Change: Behavior, Midi
// Channel, On Value, Off Value, Color, Order, CC Number Start; No Assign:
// Color. Scale and Order runs number the CC/note field from the start row;
// Scale runs count along the step table `scaleSteps`.
BatchSection SwitchBatchSection(const BatchSectionPlace& place, const SwitchBatchIds& ids, const SwitchFields& f,
                                bool noteHasOnValue, RecordSource records, int scaleSteps = kDefaultScaleTable);

// An enable-switched range section of six rows with ids `base` + 1 Enable
// ("Enable" 1, "Disable" 0), 2 Midi Channel, 3 lower, 4 upper, 5 Order, 6 CC
// Number Start; "Disable" shows row 1 alone.
struct EnableRangeBatchFields
{
    const char* upperCaption;
    const char* lowerCaption;
    std::size_t enableFlag, number, upper, lower, channel;
};
BatchSection EnableRangeBatchSection(const BatchSectionPlace& place, int base, const EnableRangeBatchFields& f,
                                     RecordSource records);

// The same placed elsewhere: the section with its check box and rows moved.
BatchSection PlacedAt(BatchSection section, const BatchSectionPlace& place);

} // namespace kit
