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

} // namespace helpertest
