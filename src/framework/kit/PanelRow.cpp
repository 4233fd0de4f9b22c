/*
 * Turns a row description into the text a panel shows and back into bytes of a raw record. ShowRow
 * reads a row's field out of the record and formats it by kind. StoreRow parses committed text,
 * clamps it into the kind's range and writes the field, then returns what the label should show,
 * so the panel matches what was stored. Both first check that the field lies inside the record,
 * and return early for gap rows or a null record. ListItems builds the drop-down entries for the
 * kinds IsListRow names.
 */
#include "kit/PanelRow.h"

#include "CommUtils.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace kit {
namespace {

constexpr int kNoteCount = 128;
constexpr int kMmcFirst = 1;
constexpr int kMmcCount = 13;
constexpr int kChannelCount = 16;
// Byte written for "Global", one past the last channel index 15; ShowRow shows any byte of 16 or
// more as Global.
constexpr unsigned char kGlobalChannel = 16;

// True when bytes offset..offset+size-1 lie inside the record; a Value14 at offset 7 of an 8-byte
// record fails since 7 + 2 > 8. Asserts in debug builds, and callers skip the field when it is
// false.
bool FieldFits(const PanelRow& row, int recordSize)
{
    const bool fits = row.offset >= 0 && row.size > 0 && row.offset + row.size <= recordSize;
    Q_ASSERT_X(fits, "kit::PanelRow", "row field lies outside its record");
    return fits;
}

// The range a typed number is kept in.
void NumberRange(const PanelRow& row, int& lo, int& hi)
{
    // An explicit lo < hi range wins; the default lo == hi == 0 falls back to the kind's full
    // range.
    if (row.lo < row.hi) {
        lo = row.lo;
        hi = row.hi;
        return;
    }
    lo = 0;
    switch (row.kind) {
    case RowKind::Value14: hi = 16383; break;
    case RowKind::Colour: hi = 255; break;
    default: hi = 127; break;
    }
}

// Value14 reads two bytes low first, so bytes 0x10, 0x02 give 0x0210 = 528; other kinds read one
// unsigned byte.
int ReadField(const PanelRow& row, const unsigned char* record)
{
    if (row.kind == RowKind::Value14)
        return record[row.offset] | (record[row.offset + 1] << 8);
    return record[row.offset];
}

// One-byte kinds keep only the low eight bits, so callers clamp before writing.
void WriteField(const PanelRow& row, unsigned char* record, int value)
{
    record[row.offset] = static_cast<unsigned char>(value & 0xFF);
    if (row.kind == RowKind::Value14)
        record[row.offset + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// A null C string becomes an empty text, so a converter returning null shows nothing.
QString Text(const char* text) { return QString::fromUtf8(text ? text : ""); }

QString NameText(const PanelRow& row, const char* bytes, int length)
{
    return row.encoding == NameEncoding::Latin1 ? QString::fromLatin1(bytes, length) : QString::fromUtf8(bytes, length);
}

} // namespace

int LeadingInt(const char* text)
{
    if (!text)
        return 0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    long long value = 0;
    while (*p >= '0' && *p <= '9') {
        // The running value is capped at INT_MAX + 1, so the long long never overflows however
        // many digits follow; the extra one lets "-2147483648" reach INT_MIN, while positive
        // values are cut to INT_MAX. " -12abc" gives -12.
        value = std::min<long long>(value * 10 + (*p - '0'), static_cast<long long>(INT_MAX) + 1);
        ++p;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

// The table is a function-local static, so the returned pointer stays valid for the whole run.
const PanelRow* CalibrationRows()
{
    static constexpr PanelRow kRows[kMaxCalibrationRows] = {
        rows::Number("Pad #1:", 0, 0, 255),   rows::Number("Pad #2:", 1, 0, 255),
        rows::Number("Pad #3:", 2, 0, 255),   rows::Number("Pad #4:", 3, 0, 255),
        rows::Number("Pad #5:", 4, 0, 255),   rows::Number("Pad #6:", 5, 0, 255),
        rows::Number("Pad #7:", 6, 0, 255),   rows::Number("Pad #8:", 7, 0, 255),
        rows::Number("Pad #9:", 8, 0, 255),   rows::Number("Pad #10:", 9, 0, 255),
        rows::Number("Pad #11:", 10, 0, 255), rows::Number("Pad #12:", 11, 0, 255),
        rows::Number("Pad #13:", 12, 0, 255), rows::Number("Pad #14:", 13, 0, 255),
        rows::Number("Pad #15:", 14, 0, 255), rows::Number("Pad #16:", 15, 0, 255),
    };
    return kRows;
}

int WriteNameBytes(char* field, int fieldSize, const char* bytes, int length)
{
    if (!field || fieldSize <= 0)
        return 0;
    // At most fieldSize - 1 bytes, so the terminator always fits: fieldSize 8 with length 10
    // writes 7 bytes and a NUL at index 7. A null source or negative length writes only the
    // terminator.
    const int written = bytes ? std::max(0, std::min(length, fieldSize - 1)) : 0;
    if (written > 0)
        std::memcpy(field, bytes, static_cast<size_t>(written));
    field[written] = '\0';
    return written;
}

bool IsListRow(const PanelRow& row)
{
    switch (row.kind) {
    case RowKind::Channel:
    case RowKind::PlainChannel:
    case RowKind::Option:
    case RowKind::Note:
    case RowKind::Mmc:
    case RowKind::Signed:
        return true;
    default:
        return false;
    }
}

QStringList ListItems(const PanelRow& row)
{
    QStringList items;
    switch (row.kind) {
    case RowKind::Channel:
    case RowKind::PlainChannel:
        for (int c = 1; c <= kChannelCount; ++c)
            items << QString::number(c);
        // "Global" is item 16, the same number kGlobalChannel stores.
        if (row.kind == RowKind::Channel)
            items << QStringLiteral("Global");
        break;
    case RowKind::Option:
        if (row.toText) {
            for (int i = 0; i < row.optionCount; ++i) {
                // With optionOrder the i-th item shows the code at that position; otherwise codes
                // run up from optionFirst. Without toText the list stays empty.
                const int code = row.optionOrder ? row.optionOrder[i] : row.optionFirst + i;
                items << Text(row.toText(static_cast<signed char>(code)));
            }
        }
        break;
    case RowKind::Note:
        for (int n = 0; n < kNoteCount; ++n)
            items << Text(CCommUtils::Note2Name(static_cast<signed char>(n)));
        break;
    case RowKind::Mmc:
        for (int c = kMmcFirst; c < kMmcFirst + kMmcCount; ++c)
            items << Text(CCommUtils::MMCCommandType2Str(static_cast<signed char>(c)));
        break;
    case RowKind::Signed:
        // lo..hi inclusive; the defaults lo == hi == 0 give the single item "0".
        for (int v = row.lo; v <= row.hi; ++v)
            items << QString::number(v);
        break;
    default:
        break;
    }
    return items;
}

QString ShowRow(const PanelRow& row, const unsigned char* record, int recordSize)
{
    // A gap, a null record or a field outside the record shows an empty text.
    if (row.gap || !record || !FieldFits(row, recordSize))
        return QString();
    const int value = ReadField(row, record);
    switch (row.kind) {
    case RowKind::Channel:
        // Byte 0 shows "1", byte 15 shows "16", and any byte from 16 upward shows "Global".
        return value >= kChannelCount ? QStringLiteral("Global") : QString::number(value + 1);
    case RowKind::PlainChannel:
        return QString::number(value + 1);
    case RowKind::Option:
        return row.toText ? Text(row.toText(static_cast<signed char>(value))) : QString();
    case RowKind::Note:
        return Text(CCommUtils::Note2Name(static_cast<signed char>(value)));
    case RowKind::Mmc:
        return Text(CCommUtils::MMCCommandType2Str(static_cast<signed char>(value)));
    case RowKind::Signed: {
        // The shown number is the stored byte minus the centre: centre 64 and stored 60 show -4.
        const int shown = value - row.centre;
        if ((shown >= row.lo && shown <= row.hi) || row.showsStored)
            return QString::number(shown);
        return row.outsideText ? Text(row.outsideText) : QString();
    }
    case RowKind::Name: {
        // A field without its terminator is read to its end, never beyond.
        const char* field = reinterpret_cast<const char*>(record + row.offset);
        const void* end = std::memchr(field, '\0', static_cast<size_t>(row.size));
        const int length = end ? static_cast<int>(static_cast<const char*>(end) - field) : row.size;
        return NameText(row, field, length);
    }
    default:
        return QString::number(value);
    }
}

QString StoreRow(const PanelRow& row, const char* text, unsigned char* record, int recordSize, int nameLimit)
{
    // When the field cannot be written, the typed text is returned unchanged and the record is
    // left alone.
    const QString shown = Text(text);
    if (row.gap || !record || !FieldFits(row, recordSize))
        return shown;
    switch (row.kind) {
    case RowKind::Value7:
    case RowKind::Value14:
    case RowKind::Colour: {
        int lo = 0;
        int hi = 0;
        NumberRange(row, lo, hi);
        // Value7 text "300" stores 127 and shows "127"; "abc" stores 0.
        const int value = qBound(lo, LeadingInt(text), hi);
        WriteField(row, record, value);
        return QString::number(value);
    }
    case RowKind::Channel:
    case RowKind::PlainChannel: {
        // Matched without regard to case; the label keeps the text as typed.
        if (row.kind == RowKind::Channel && shown.compare(QLatin1String("Global"), Qt::CaseInsensitive) == 0) {
            WriteField(row, record, kGlobalChannel);
            return shown;
        }
        // Any other text is a channel number 1..16, whatever was typed.
        const int channel = qBound(1, LeadingInt(text), kChannelCount);
        // "0" clamps to channel 1 and stores byte 0; "20" stores byte 15.
        WriteField(row, record, channel - 1);
        return QString::number(channel);
    }
    case RowKind::Option:
        // Without toValue the field gets 0; the label shows the typed text, not a reread of the
        // field.
        WriteField(row, record, row.toValue ? row.toValue(text ? text : "") : 0);
        return shown;
    case RowKind::Note:
        WriteField(row, record, CCommUtils::Name2Note(text ? text : ""));
        return shown;
    case RowKind::Mmc:
        WriteField(row, record, CCommUtils::Str2MMCCommandType(text ? text : ""));
        return shown;
    case RowKind::Signed: {
        // With lo -63, hi 63 and centre 64, "-70" clamps to -63 and stores byte 1.
        const int value = qBound(row.lo, LeadingInt(text), row.hi);
        WriteField(row, record, value + row.centre);
        return QString::number(value);
    }
    case RowKind::Name: {
        // The text is first cut to nameLimit characters, then its encoded bytes are cut to size -
        // 1.
        const QString name = shown.left(std::max(0, nameLimit));
        const QByteArray bytes = row.encoding == NameEncoding::Latin1 ? name.toLatin1() : name.toUtf8();
        int length = bytes.size();
        if (length > row.size - 1) {
            // A cut UTF-8 text ends before the character that does not fit.
            length = row.size - 1;
            const auto continuation = [&bytes](int at) {
                return (static_cast<unsigned char>(bytes.at(at)) & 0xC0) == 0x80;
            };
            // Field size 4 and "abé" (bytes a b C3 A9): length drops to 3, the byte at 3 is a
            // continuation, so 2 bytes "ab" are written.
            while (row.encoding == NameEncoding::Utf8 && length > 0 && continuation(length))
                --length;
        }
        char* field = reinterpret_cast<char*>(record + row.offset);
        const int written = WriteNameBytes(field, row.size, bytes.constData(), length);
        // The label rereads the written bytes, so it shows only what survived the cut.
        return NameText(row, field, written);
    }
    }
    return shown;
}

} // namespace kit
