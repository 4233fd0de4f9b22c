// Small tools the protocol tests share: random images, serialising and dumping
// into QByteArrays, and the generic checks of the enum converters.
#pragma once

#include "ProtocolHelperBase.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstring>
#include <vector>

// A function returning a reference to `expr` inside the concrete helper `Helper`; a char field (a
// name byte) is reached as the unsigned byte it is in the image.
#define HELPER_FIELD(Helper, expr)                                                                             \
    [](ProtocolHelperBase& b) -> unsigned char& { return reinterpret_cast<unsigned char&>(static_cast<Helper&>(b).expr); }

namespace helpertest {

inline QByteArray RandomBytes(int length, QRandomGenerator& rng)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(rng.bounded(256));
    return bytes;
}

inline const unsigned char* Bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

// The image Serialize writes, or an empty array when it fails.
inline QByteArray SerializeOf(ProtocolHelperBase& h, int capacity = 4096)
{
    std::vector<unsigned char> buf(static_cast<size_t>(capacity), 0);
    int len = capacity;
    if (h.Serialize(buf.data(), len) != 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(buf.data()), len);
}

// The readable dump, or an empty array when it does not fit `capacity`.
inline QByteArray DumpOf(ProtocolHelperBase& h, int capacity = 200000)
{
    std::vector<char> buf(static_cast<size_t>(capacity), 0);
    int len = capacity;
    if (h.ReadableSerialize(buf.data(), len) != 0)
        return QByteArray();
    return QByteArray(buf.data(), len);
}

// Dump lines without their CR LF; the text after the last CR LF is dropped
// (callers check that the dump ends with CR LF).
inline QList<QByteArray> DumpLines(const QByteArray& dump)
{
    QList<QByteArray> lines;
    int from = 0;
    for (int at = dump.indexOf("\r\n"); at >= 0; at = dump.indexOf("\r\n", from)) {
        lines.append(dump.mid(from, at - from));
        from = at + 2;
    }
    return lines;
}

// The MMC command names, for codes 1 to 13; every model that offers MMC
// commands names them alike.
inline const QStringList& MmcCommandTexts()
{
    static const QStringList texts = {"Stop", "Play", "Deferred Play", "Fast Forward", "Rewind",
                                      "Record Strobe", "Record Exit", "Record Pause", "Pause", "Eject",
                                      "Chase", "Command Error Reset", "MMC Reset"};
    return texts;
}

// One enum converter pair with the texts of its table (code = first + index).
struct ConverterTable
{
    const char* name;
    const char* (*toText)(signed char);
    int (*toCode)(const char*);
    QStringList texts;
    int first;
};

// Every code to its text and back, codes just outside the table and negative
// codes to "", foreign, empty and other-case texts to 0.
inline void CheckConverter(const ConverterTable& c)
{
    const int n = c.texts.size();
    for (int i = 0; i < n; ++i) {
        const int code = c.first + i;
        const char* text = c.toText(static_cast<signed char>(code));
        QVERIFY2(text != nullptr, c.name);
        QCOMPARE(QString::fromUtf8(text), c.texts[i]);
        QCOMPARE(c.toCode(c.texts[i].toUtf8().constData()), code);
    }
    for (int code : {c.first - 1, c.first + n, -1, -128, 127}) {
        if (code >= c.first && code < c.first + n)
            continue;
        const char* text = c.toText(static_cast<signed char>(code));
        QVERIFY2(text != nullptr && *text == '\0', qPrintable(QString("%1(%2)").arg(c.name).arg(code)));
    }
    QCOMPARE(c.toCode(""), 0);
    QCOMPARE(c.toCode(nullptr), 0);
    QCOMPARE(c.toCode("no such text"), 0);
    for (const QString& t : c.texts) {
        for (const QString& variant : {t.toLower(), t.toUpper(), t + " ", " " + t}) {
            if (c.texts.contains(variant))
                continue;
            QVERIFY2(c.toCode(variant.toUtf8().constData()) == 0,
                     qPrintable(QString("%1(\"%2\")").arg(c.name, variant)));
        }
    }
}

// One data row per converter table, named after it, carrying its index.
inline void AddConverterTableRows(const std::vector<ConverterTable>& tables)
{
    QTest::addColumn<int>("which");
    for (size_t i = 0; i < tables.size(); ++i)
        QTest::newRow(tables[i].name) << static_cast<int>(i);
}

// Runs CheckConverter on the table the current row of AddConverterTableRows names.
inline void CheckConverterTableRow(const std::vector<ConverterTable>& tables)
{
    QFETCH(int, which);
    QVERIFY(which >= 0 && static_cast<size_t>(which) < tables.size());
    CheckConverter(tables[static_cast<size_t>(which)]);
}

// Parses the helper's own image with one byte changed.
inline void ParseWithByte(ProtocolHelperBase& h, int offset, int value)
{
    QByteArray image = SerializeOf(h);
    QVERIFY(offset >= 0 && offset < image.size());
    image[offset] = static_cast<char>(value);
    QCOMPARE(h.Parse(Bytes(image), image.size()), 0);
}

// The dump has `lineCount` lines and `text` at `line`.
inline void CheckDumpLine(const QByteArray& dump, int lineCount, int line, const QByteArray& text)
{
    const QList<QByteArray> lines = DumpLines(dump);
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines[line], text);
}

// Default pad records of the models whose pads count up from CC 30 as notes.
template <class Pad, size_t N>
void CheckDefaultNotePads(const Pad (&pads)[N])
{
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const Pad& pad = pads[i];
        QVERIFY2(pad.AssignType == 3 && pad.CCNumber == 30 + i && pad.MidiChannel == 16 && pad.ModeOption == 0 &&
                     pad.OffValue == 0 && pad.OnValue == 127 && pad.R == 127 && pad.G == 127 && pad.B == 0,
                 qPrintable(QString("pad %1").arg(i)));
    }
}

// Default transport keys of the models whose six keys send MMC.
template <class Key>
void CheckDefaultMmcTransportKeys(const Key (&keys)[6])
{
    const int cc[6] = {49, 47, 48, 44, 46, 45};
    const int mmc[6] = {2, 5, 4, 6, 1, 3};
    for (int k = 0; k < 6; ++k) {
        const Key& t = keys[k];
        QVERIFY2(t.AssignType == 2 && t.CCNumber == cc[k] && t.Behavior == 0 && t.MMCID == 127 &&
                     t.MMCCommand == mmc[k] && t.OnValue == 127 && t.OffValue == 0 && t.MidiChannel == 16 &&
                     t.R == 127 && t.G == 127 && t.B == 127,
                 qPrintable(QString("transport key %1").arg(k)));
    }
}

// Parse of the helper's own image ends the name at its field's last byte;
// `image` receives that image.
template <class Helper>
void CheckParseTerminatesName(Helper& h, QByteArray& image)
{
    h.m_preset.global.SceneName[50] = 'X';
    image = SerializeOf(h);
    QCOMPARE(h.Parse(Bytes(image), image.size()), 0);
    QCOMPARE(h.m_preset.global.SceneName[50], '\0');
}

} // namespace helpertest
