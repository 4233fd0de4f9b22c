// Checks every preset holder must pass, written once and driven by each
// model's test with its own tables (image length, byte exceptions, fields).
#pragma once

#include "HelperTestSupport.h"
#include "ProtocolHelperBase.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace imagechecks {

// How Parse followed by Serialize treats one image byte.
enum class ByteRule { Kept, Zeroed, Flag };

struct ByteException
{
    int offset;
    ByteRule rule;
};

inline QByteArray Image(ProtocolHelperBase& h, int length)
{
    QByteArray out(length, '\0');
    int len = length;
    const int rc = h.Serialize(reinterpret_cast<unsigned char*>(out.data()), len);
    if (rc != 0 || len != length)
        return QByteArray();
    return out;
}

inline QByteArray Dump(ProtocolHelperBase& h)
{
    std::vector<char> buf(ProtocolHelperBase::kMaxFileBuffer);
    int len = static_cast<int>(buf.size());
    if (h.ReadableSerialize(buf.data(), len) != 0)
        return QByteArray();
    return QByteArray(buf.data(), len);
}

// The dump split at CR LF; the text after the final CR LF (empty) is dropped.
inline QStringList DumpLines(ProtocolHelperBase& h)
{
    QStringList lines = QString::fromUtf8(Dump(h)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QByteArray RandomImage(QRandomGenerator& rng, int length)
{
    QByteArray img(length, '\0');
    for (int i = 0; i < length; ++i)
        img[i] = static_cast<char>(rng.bounded(256));
    return img;
}

// Parse then Serialize `count` random images; every byte must come back as its
// rule says, and Serialize must write nothing past the image.
inline void CheckRandomRoundTrip(ProtocolHelperBase& h, int length, const QList<ByteException>& exceptions,
                                 int count, quint32 seed)
{
    std::vector<ByteRule> rules(static_cast<size_t>(length), ByteRule::Kept);
    for (const ByteException& e : exceptions)
        rules[static_cast<size_t>(e.offset)] = e.rule;

    QRandomGenerator rng(seed);
    const int slack = 16;
    std::vector<unsigned char> out(static_cast<size_t>(length + slack));
    for (int n = 0; n < count; ++n) {
        const QByteArray in = RandomImage(rng, length);
        const auto* bytes = reinterpret_cast<const unsigned char*>(in.constData());
        QCOMPARE(h.Parse(bytes, length), 0);
        std::fill(out.begin(), out.end(), 0xA5);
        int len = static_cast<int>(out.size());
        QCOMPARE(h.Serialize(out.data(), len), 0);
        QCOMPARE(len, length);
        for (int i = 0; i < length; ++i) {
            const ByteRule rule = rules[static_cast<size_t>(i)];
            const unsigned char expected =
                rule == ByteRule::Zeroed ? 0 : rule == ByteRule::Flag ? (bytes[i] ? 1 : 0) : bytes[i];
            if (out[static_cast<size_t>(i)] != expected)
                QFAIL(qPrintable(QStringLiteral("image %1, offset %2: got %3, expected %4 (parsed %5)")
                                     .arg(n)
                                     .arg(i)
                                     .arg(out[static_cast<size_t>(i)])
                                     .arg(expected)
                                     .arg(bytes[i])));
        }
        for (int i = length; i < length + slack; ++i)
            QCOMPARE(out[static_cast<size_t>(i)], static_cast<unsigned char>(0xA5));
    }
}

// Parse refuses null data and one byte too few without touching the preset;
// Serialize refuses a null buffer and one byte too little room without touching
// `len` or the buffer, and reports exactly the image length otherwise.
inline void CheckLengthBoundaries(ProtocolHelperBase& h, int length, quint32 seed)
{
    QRandomGenerator rng(seed);
    const QByteArray before = Image(h, length);
    QVERIFY(!before.isEmpty());

    const QByteArray other = RandomImage(rng, length);
    const auto* otherBytes = reinterpret_cast<const unsigned char*>(other.constData());
    QCOMPARE(h.Parse(otherBytes, length - 1), -1);
    QCOMPARE(h.Parse(nullptr, length), -1);
    QCOMPARE(Image(h, length), before);

    QByteArray buf(length + 8, '\x5C');
    auto* bufBytes = reinterpret_cast<unsigned char*>(buf.data());
    int len = length - 1;
    QCOMPARE(h.Serialize(bufBytes, len), -1);
    QCOMPARE(len, length - 1);
    QCOMPARE(buf, QByteArray(length + 8, '\x5C'));
    len = length;
    QCOMPARE(h.Serialize(nullptr, len), -1);
    QCOMPARE(len, length);

    QCOMPARE(h.Serialize(bufBytes, len), 0);
    QCOMPARE(len, length);
    len = length + 8;
    QCOMPARE(h.Serialize(bufBytes, len), 0);
    QCOMPARE(len, length);
    QCOMPARE(buf.left(length), before);

    // A longer input is read up to the image length only.
    QByteArray longer = other + QByteArray(5, '\x7F');
    QCOMPARE(h.Parse(reinterpret_cast<const unsigned char*>(longer.constData()), longer.size()), 0);
    const QByteArray fromLonger = Image(h, length);
    QCOMPARE(h.Parse(otherBytes, length), 0);
    QCOMPARE(Image(h, length), fromLonger);
    QVERIFY(fromLonger != before);
}

// The single-preset models have no slot: SetPresetIndex changes nothing.
inline void CheckPresetIndexIgnored(ProtocolHelperBase& h, int length)
{
    const QByteArray before = Image(h, length);
    const QByteArray dumpBefore = Dump(h);
    for (int index : {0, 3, 15, 255, -1, 1 << 20})
        h.SetPresetIndex(index);
    QCOMPARE(Image(h, length), before);
    QCOMPARE(Dump(h), dumpBefore);
}

// ReadableSerialize with exactly the dump's length succeeds; one byte less
// gives -2 with `len` and the buffer untouched.
inline void CheckDumpCapacity(ProtocolHelperBase& h)
{
    const QByteArray full = Dump(h);
    QVERIFY(!full.isEmpty());
    const int n = full.size();

    QByteArray buf(n + 4, '#');
    int len = n - 1;
    QCOMPARE(h.ReadableSerialize(buf.data(), len), -2);
    QCOMPARE(len, n - 1);
    QCOMPARE(buf, QByteArray(n + 4, '#'));

    len = n;
    QCOMPARE(h.ReadableSerialize(buf.data(), len), 0);
    QCOMPARE(len, n);
    QCOMPARE(buf.left(n), full);
    QCOMPARE(buf.at(n), '#'); // no room for a terminator: none written

    len = n + 1;
    QCOMPARE(h.ReadableSerialize(buf.data(), len), 0);
    QCOMPARE(len, n);
    QCOMPARE(buf.at(n), '\0');
}

// ToFile writes exactly the image and ToReadableFile exactly the dump; a path
// that cannot be opened gives -1 and creates nothing.
inline void CheckFiles(ProtocolHelperBase& h, int length)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("preset.bin"));
    const QString dump = dir.filePath(QStringLiteral("preset.log"));

    QCOMPARE(h.ToFile(QFile::encodeName(image).constData()), 0);
    QFile fi(image);
    QVERIFY(fi.open(QIODevice::ReadOnly));
    QCOMPARE(fi.readAll(), Image(h, length));

    QCOMPARE(h.ToReadableFile(QFile::encodeName(dump).constData()), 0);
    QFile fd(dump);
    QVERIFY(fd.open(QIODevice::ReadOnly));
    QCOMPARE(fd.readAll(), Dump(h));

    const QString missing = dir.filePath(QStringLiteral("no/such/folder/x.bin"));
    QCOMPARE(h.ToFile(QFile::encodeName(missing).constData()), -1);
    QCOMPARE(h.ToReadableFile(QFile::encodeName(missing).constData()), -1);
    QVERIFY(!QFile::exists(missing));
}

// One image byte and the record field it feeds, in both directions: the byte
// parses into the field alone, and the field serialises into that byte alone.
using FieldRef = unsigned char& (*)(ProtocolHelperBase&);

inline void CheckFieldOffset(std::unique_ptr<ProtocolHelperBase> fresh, FieldRef field, int offset, int length,
                             bool isFlag)
{
    QVERIFY(offset >= 0 && offset < length);
    const QByteArray defaults = Image(*fresh, length);

    // Parse: a changed byte reaches exactly this field.
    QByteArray img = defaults;
    const unsigned char parsed = isFlag ? (defaults.at(offset) ? 0 : 0xB7) : static_cast<unsigned char>(defaults.at(offset) ^ 0x5A);
    img[offset] = static_cast<char>(parsed);
    QCOMPARE(fresh->Parse(reinterpret_cast<const unsigned char*>(img.constData()), length), 0);
    QCOMPARE(static_cast<int>(field(*fresh)), isFlag ? (parsed ? 1 : 0) : static_cast<int>(parsed));

    // Serialize: the field's value lands on exactly this byte.
    QCOMPARE(fresh->Parse(reinterpret_cast<const unsigned char*>(defaults.constData()), length), 0);
    const unsigned char written = static_cast<unsigned char>(field(*fresh) ^ 0x3C);
    field(*fresh) = written;
    const QByteArray out = Image(*fresh, length);
    for (int i = 0; i < length; ++i) {
        const char expected = i == offset ? static_cast<char>(written) : defaults.at(i);
        if (out.at(i) != expected)
            QFAIL(qPrintable(QStringLiteral("byte %1 is %2, expected %3 (field at %4)")
                                 .arg(i)
                                 .arg(static_cast<unsigned char>(out.at(i)))
                                 .arg(static_cast<unsigned char>(expected))
                                 .arg(offset)));
    }
}

// Parses a random image of `length` bytes into `h`; `parsed`, when given,
// receives the image.
inline void ParseRandomImage(ProtocolHelperBase& h, int length, quint32 seed, QByteArray* parsed = nullptr)
{
    QRandomGenerator rng(seed);
    const QByteArray img = RandomImage(rng, length);
    QCOMPARE(h.Parse(reinterpret_cast<const unsigned char*>(img.constData()), length), 0);
    if (parsed)
        *parsed = img;
}

// The file checks on a preset that is not the default one.
inline void CheckFilesOfRandomPreset(ProtocolHelperBase& h, int length, quint32 seed)
{
    ParseRandomImage(h, length, seed);
    if (QTest::currentTestFailed())
        return;
    CheckFiles(h, length);
}

// The default dump has `lineCount` lines and `text` at `line`.
inline void CheckDefaultDumpLine(ProtocolHelperBase& h, int lineCount, int line, const QString& text)
{
    const QStringList lines = DumpLines(h);
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines.at(line), text);
}

// A table row naming one image byte and the record field it feeds; a flag
// field reads any non-zero byte as 1.
struct FieldCase
{
    const char* name;
    FieldRef field;
    int offset;
    bool isFlag = false;
};

// One data row per field, named after it, carrying its index in `fields`.
template <std::size_t N>
void AddFieldRows(const FieldCase (&fields)[N])
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(fields[i].name) << static_cast<int>(i);
}

template <class Helper>
void CheckFieldCase(const FieldCase& c, int length)
{
    CheckFieldOffset(std::make_unique<Helper>(), c.field, c.offset, length, c.isFlag);
}

// One enum converter pair; codes travel as int so that models storing signed
// and unsigned codes share the table shape.
struct Converter
{
    const char* name;
    const char* (*text)(int);
    int (*code)(const char*);
};

// A code and the text it must give ("" for a code outside the table).
struct ConverterRow
{
    int converter;
    int code;
    QString text;
};

// Appends rows giving each of `texts` for its code (counted from `first`),
// then "" for each code in `outside`.
inline void AppendTextRows(std::vector<ConverterRow>& rows, int converter, int first, const QStringList& texts,
                           std::initializer_list<int> outside)
{
    for (int i = 0; i < texts.size(); ++i)
        rows.push_back({converter, first + i, texts[i]});
    for (int code : outside)
        rows.push_back({converter, code, QString()});
}

template <std::size_t N>
void AddConverterRows(const Converter (&converters)[N], const std::vector<ConverterRow>& rows)
{
    QTest::addColumn<int>("converter");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    for (const ConverterRow& r : rows) {
        QVERIFY(r.converter >= 0 && static_cast<std::size_t>(r.converter) < N);
        QTest::addRow("%s %d", converters[r.converter].name, r.code) << r.converter << r.code << r.text;
    }
}

// The code gives the text, and a non-empty text gives the code back.
inline void CheckConverterRow(const Converter& c, int code, const QString& text)
{
    const char* got = c.text(code);
    QVERIFY(got != nullptr);
    QCOMPARE(QString::fromLatin1(got), text);
    if (!text.isEmpty())
        QCOMPARE(c.code(text.toLatin1().constData()), code);
}

// A text the table does not hold, and no text at all, give code 0.
inline void CheckTextRefused(const Converter& c, const QString& text)
{
    QCOMPARE(c.code(text.toLatin1().constData()), 0);
    QCOMPARE(c.code(nullptr), 0);
}

// Runs CheckConverterRow on the current row of AddConverterRows.
template <std::size_t N>
void CheckConverterDataRow(const Converter (&converters)[N])
{
    QFETCH(int, converter);
    QFETCH(int, code);
    QFETCH(QString, text);
    QVERIFY(converter >= 0 && static_cast<std::size_t>(converter) < N);
    CheckConverterRow(converters[converter], code, text);
}

// A named text that one converter of the table must refuse.
struct RefusedText
{
    const char* row;
    int converter;
    const char* text;
};

inline void AddRefusedTextRows(std::initializer_list<RefusedText> rows)
{
    QTest::addColumn<int>("converter");
    QTest::addColumn<QString>("text");
    for (const RefusedText& r : rows)
        QTest::newRow(r.row) << r.converter << QString::fromLatin1(r.text);
}

// Runs CheckTextRefused on the current row of AddRefusedTextRows.
template <std::size_t N>
void CheckRefusedTextDataRow(const Converter (&converters)[N])
{
    QFETCH(int, converter);
    QFETCH(QString, text);
    QVERIFY(converter >= 0 && static_cast<std::size_t>(converter) < N);
    CheckTextRefused(converters[converter], text);
}

} // namespace imagechecks
