// One row of an editing panel described as data (caption, field, kind), with
// the parsing, clamping, storing and showing of each kind written once here.
#pragma once

#include <QString>
#include <QStringList>

namespace kit {

enum class RowKind {
    Value7,       // typed number 0..127 in one byte
    Value14,      // typed number 0..16383 in two bytes, low byte first
    Colour,       // typed colour component 0..255 in one byte
    Channel,      // list "1".."16", "Global"; byte 0..15, 16 for Global
    PlainChannel, // list "1".."16"; byte 0..15
    Option,       // list of the texts of the row's converter
    Note,         // list of the 128 note names
    Mmc,          // list of the 13 MIDI Machine Control commands, byte 1..13
    Signed,       // list of the numbers lo..hi, stored as number + centre
    Name,         // typed name written NUL-terminated over a char field of `size`
                  // bytes; the bytes behind the terminator keep their contents
};

// How a name row turns the bytes of its field into characters and back.
enum class NameEncoding {
    Utf8,   // the field holds UTF-8 text
    Latin1, // one character per byte
};

using OptionToText = const char* (*)(signed char value);
using TextToOption = int (*)(const char* text);

struct PanelRow
{
    const char* caption = "";
    RowKind kind = RowKind::Value7;
    int offset = 0;          // byte of the field in the record
    bool redraws = false;    // a commit changes which rows the page has
    OptionToText toText = nullptr;
    TextToOption toValue = nullptr;
    int optionFirst = 0;     // Option: the list holds toText(first .. first + count - 1)
    int optionCount = 0;
    int lo = 0;              // typed numbers and Signed: range when lo < hi
    int hi = 0;
    int centre = 0;          // Signed: stored byte = shown number + centre
    int size = 1;            // bytes of the field
    int comboWidth = 0;      // width of this row's list when it differs from the table's
    bool gap = false;        // a row the page does not have: its place stays empty
    // Signed: what a stored value outside lo..hi shows. The stored number
    // (minus the centre) when `showsStored`, else `outsideText`, else nothing.
    bool showsStored = false;
    const char* outsideText = nullptr;
    // Option: the codes the list offers, in list order, when it is not
    // first .. first + count - 1 (optionCount entries).
    const signed char* optionOrder = nullptr;
    NameEncoding encoding = NameEncoding::Utf8; // Name: how its bytes read as text
};

// Row builders for the model tables.
namespace rows {

constexpr PanelRow Value7(const char* caption, int offset)
{
    PanelRow r;
    r.caption = caption;
    r.kind = RowKind::Value7;
    r.offset = offset;
    return r;
}

constexpr PanelRow Value14(const char* caption, int offset)
{
    PanelRow r = Value7(caption, offset);
    r.kind = RowKind::Value14;
    r.size = 2;
    return r;
}

constexpr PanelRow Colour(const char* caption, int offset)
{
    PanelRow r = Value7(caption, offset);
    r.kind = RowKind::Colour;
    return r;
}

// A typed number with a range of its own.
constexpr PanelRow Number(const char* caption, int offset, int lo, int hi)
{
    PanelRow r = Value7(caption, offset);
    r.lo = lo;
    r.hi = hi;
    return r;
}

constexpr PanelRow Channel(const char* caption, int offset)
{
    PanelRow r = Value7(caption, offset);
    r.kind = RowKind::Channel;
    return r;
}

constexpr PanelRow PlainChannel(const char* caption, int offset)
{
    PanelRow r = Value7(caption, offset);
    r.kind = RowKind::PlainChannel;
    return r;
}

constexpr PanelRow Option(const char* caption, int offset, OptionToText toText, TextToOption toValue, int count,
                          bool redraws = false, int first = 0)
{
    PanelRow r = Value7(caption, offset);
    r.kind = RowKind::Option;
    r.toText = toText;
    r.toValue = toValue;
    r.optionCount = count;
    r.optionFirst = first;
    r.redraws = redraws;
    return r;
}

// An option list that offers `count` codes in the order `order` gives.
constexpr PanelRow OrderedOption(const char* caption, int offset, OptionToText toText, TextToOption toValue,
                                 const signed char* order, int count, bool redraws = false)
{
    PanelRow r = Option(caption, offset, toText, toValue, count, redraws);
    r.optionOrder = order;
    return r;
}

// A row's list drawn wider (or narrower) than the panel's width for its place.
constexpr PanelRow WithComboWidth(PanelRow r, int width)
{
    r.comboWidth = width;
    return r;
}

// The same row, whose commit redraws the page.
constexpr PanelRow Redrawing(PanelRow r)
{
    r.redraws = true;
    return r;
}

constexpr PanelRow Note(const char* caption, int offset)
{
    PanelRow r = Value7(caption, offset);
    r.kind = RowKind::Note;
    return r;
}

constexpr PanelRow Mmc(const char* caption, int offset)
{
    PanelRow r = Value7(caption, offset);
    r.kind = RowKind::Mmc;
    return r;
}

constexpr PanelRow Signed(const char* caption, int offset, int lo, int hi, int centre)
{
    PanelRow r = Number(caption, offset, lo, hi);
    r.kind = RowKind::Signed;
    r.centre = centre;
    return r;
}

// A list of the numbers lo..hi stored as chosen; a stored value outside the
// list still shows as its number.
constexpr PanelRow NumberList(const char* caption, int offset, int lo, int hi)
{
    PanelRow r = Signed(caption, offset, lo, hi, 0);
    r.showsStored = true;
    return r;
}

// A name written over its old text: only the characters and their terminator change.
constexpr PanelRow Name(const char* caption, int offset, int fieldSize,
                        NameEncoding encoding = NameEncoding::Utf8)
{
    PanelRow r = Value7(caption, offset);
    r.kind = RowKind::Name;
    r.size = fieldSize;
    r.encoding = encoding;
    return r;
}

// A row the page leaves out while the rows after it keep their places.
constexpr PanelRow Gap()
{
    PanelRow r;
    r.gap = true;
    return r;
}

// A Signed row whose stored values outside the range show `outside`.
constexpr PanelRow SignedOr(const char* caption, int offset, int lo, int hi, int centre, const char* outside)
{
    PanelRow r = Signed(caption, offset, lo, hi, centre);
    r.outsideText = outside;
    return r;
}

} // namespace rows

// The rows of a pad-calibration page: "Pad #1:" .. "Pad #16:", value n at byte
// n - 1 of the calibration values, numbers 0..255. A text without leading
// digits stores 0, any longer number saturates at 255, and the row shows what
// it stored. Pages take the first `count` (up to 16).
const PanelRow* CalibrationRows();
constexpr int kMaxCalibrationRows = 16;

// The leading decimal integer of a text: blanks skipped, an optional sign, then
// digits; 0 when there are none. Saturates instead of overflowing.
int LeadingInt(const char* text);

// Writes at most `fieldSize` - 1 of the bytes and a terminator at the start of
// a name field; the bytes behind the terminator keep their contents. Returns
// the number of bytes written before the terminator.
int WriteNameBytes(char* field, int fieldSize, const char* bytes, int length);

// Whether the row is edited in the drop-down list (else in the text field).
bool IsListRow(const PanelRow& row);

// The list items of a list row, in order; empty for a typed row.
QStringList ListItems(const PanelRow& row);

// The value text of the row's field in a record of `recordSize` bytes.
QString ShowRow(const PanelRow& row, const unsigned char* record, int recordSize);

// Parses a committed text, clamps it and writes the row's field; returns the
// text the value label shows afterwards. Names are cut to `nameLimit` characters.
QString StoreRow(const PanelRow& row, const char* text, unsigned char* record, int recordSize, int nameLimit);

} // namespace kit
