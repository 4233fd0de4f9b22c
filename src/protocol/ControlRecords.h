// Field sets of the records several models share: the scene-based surfaces and
// keyboards (Harvin, Pelmor, Velnic, Ombrel) and the Brelva/Calvex transport keys. Each model derives its own named record from
// them, so the field list is written once and the record types stay distinct.
#pragma once

namespace control_records {

// A knob or slider that is only switched on or off, with its value range.
struct RangeFields
{
    unsigned char EnableFlag;
    unsigned char CCNumber;
    unsigned char URValue;
    unsigned char LLValue;
    unsigned char MidiChannel;
};

// The same for the knobs whose range reads right/left.
struct TurnRangeFields
{
    unsigned char EnableFlag;
    unsigned char CCNumber;
    unsigned char RightValue;
    unsigned char LeftValue;
    unsigned char MidiChannel;
};

struct KeyFields
{
    unsigned char AssignType;
    unsigned char KeyBehavior;
    unsigned char CCNumber;
    unsigned char OnValue;
    unsigned char OffValue;
    unsigned char MidiChannel;
};

struct PadFields
{
    unsigned char AssignType;
    unsigned char CCNumber;
    unsigned char MidiChannel;
    unsigned char Behavior;
    unsigned char OnValue;
    unsigned char OffValue;
    unsigned char R;
    unsigned char G;
    unsigned char B;
};

static_assert(sizeof(RangeFields) == 5 && sizeof(TurnRangeFields) == 5, "records travel byte for byte");
static_assert(sizeof(KeyFields) == 6 && sizeof(PadFields) == 9, "records travel byte for byte");

// Transport keys (Brelva, Calvex, Harvin, Pelmor) and mod triggers (Harvin, Pelmor).
struct TransportkeyFields
{
    unsigned char AssignType;
    unsigned char CCNumber;
    unsigned char Behavior;
    unsigned char MMCID;
    unsigned char MMCCommand;
    unsigned char OnValue;
    unsigned char OffValue;
    unsigned char MidiChannel;
    unsigned char R;
    unsigned char G;
    unsigned char B;
};
static_assert(sizeof(TransportkeyFields) == 11, "transport keys travel byte for byte");

struct ModkeyFields
{
    unsigned char AssignType;
    unsigned char Behavior;
    unsigned char CCNumber;
    unsigned char OnValue;
    unsigned char OffValue;
    unsigned char MidiChannel;
    unsigned char R;
    unsigned char G;
    unsigned char B;
};
static_assert(sizeof(ModkeyFields) == 9, "mod triggers travel byte for byte");

} // namespace control_records
