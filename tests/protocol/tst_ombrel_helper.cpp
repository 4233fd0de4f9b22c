// The Ombrel preset holder: defaults, image map, round trip, dump and converters.
#include "OmbrelProtocolHelper.h"
#include "image_helper_checks.h"

#include <QtTest>

using namespace imagechecks;
using H = OmbrelProtocolHelper;

namespace {

// Image length shared by every image check below; the byte map traced in ExpectedDefaultImage adds
// up to 6 + 24 + 150 + 5 bytes.
constexpr int kLen = H::kImageLength;

// The row index used in converters_data and converterOtherTexts is the position in this array: 0
// VelocityCurve, 1 KeyAssignType, 2 KeyBehavior, 3 EnableFlags. Each lambda narrows its int to
// signed char, so rows can pass codes such as -1 or -128.
const Converter kConverters[] = {
    {"VelocityCurve", [](int c) { return H::VelocityCurve2Str(static_cast<signed char>(c)); }, H::Str2VelocityCurve},
    {"KeyAssignType", [](int c) { return H::KeyAssignType2Str(static_cast<signed char>(c)); }, H::Str2KeyAssignType},
    {"KeyBehavior", [](int c) { return H::KeyBehavior2Str(static_cast<signed char>(c)); }, H::Str2KeyBehavior},
    {"EnableFlags", [](int c) { return H::EnableFlags2Str(static_cast<signed char>(c)); }, H::Str2EnableFlags},
};

// Keys are stored field by field, not key by key, so field f of key k sits at 30 + 25f + k. Key 3
// OnValue (field 3) is 30 + 75 + 3 = 108, and key 24 MidiChannel (field 5) is 30 + 125 + 24 = 179.
// Only the knob enable byte is marked as a flag, which matches the Flag rule given to byte 180 in
// randomRoundTrip.
const FieldCase kFields[] = {
    {"global MidiChannel", HELPER_FIELD(H, m_preset.global.MidiChannel), 0, false},
    {"global ConstVelocity", HELPER_FIELD(H, m_preset.global.ConstVelocity), 5, false},
    {"hidden block byte 0", HELPER_FIELD(H, m_preset.hiddenBlock[0]), 6, false},
    {"hidden block byte 23", HELPER_FIELD(H, m_preset.hiddenBlock[23]), 29, false},
    {"key 0 AssignType", HELPER_FIELD(H, m_preset.key[0].AssignType), 30, false},
    {"key 3 OnValue", HELPER_FIELD(H, m_preset.key[3].OnValue), 108, false},
    {"key 24 MidiChannel", HELPER_FIELD(H, m_preset.key[24].MidiChannel), 179, false},
    {"knob EnableFlag", HELPER_FIELD(H, m_preset.knob.EnableFlag), 180, true},
    {"knob MidiChannel", HELPER_FIELD(H, m_preset.knob.MidiChannel), 184, false},
};

// The default image written out from the byte map, independently of the helper.
QByteArray ExpectedDefaultImage()
{
    // Bytes are appended in image order, so the position of each append is its offset: six global
    // bytes come first.
    QByteArray img;
    for (int v : {0, 16, 1, 12, 1, 100})
        img.append(static_cast<char>(v));
    // The 24-byte hidden block fills offsets 6 to 29.
    const unsigned char block[24] = {0, 0, 0, 127, 0, 0, 0, 0, 127, 0, 0, 0, 0, 127, 0, 0, 0, 0, 127, 0, 0, 0, 100, 100};
    img.append(reinterpret_cast<const char*>(block), 24);
    // The loop runs over fields first, so all 25 AssignType bytes are written before any
    // KeyBehavior byte. This matches the field-major offsets in kFields.
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 25; ++k) {
            // The CCNumber of each key is 12 + k, giving 12 for Key-01 up to 36 for Key-25, as in
            // the dump rows.
            const int values[6] = {2, 1, 12 + k, 127, 0, 16};
            img.append(static_cast<char>(values[f]));
        }
    // The knob's five bytes are EnableFlag, CCNumber, RightValue, LeftValue and MidiChannel, at
    // offsets 180 to 184.
    for (int v : {1, 20, 127, 0, 16})
        img.append(static_cast<char>(v));
    return img;
}

} // namespace

class TestOmbrelHelper : public QObject
{
    Q_OBJECT

private slots:
    void defaultImage();
    void resetRestoresDefaults();
    void singleton();
    void randomRoundTrip();
    void lengthBoundaries();
    void presetIndexIgnored();
    void fieldOffsets_data();
    void fieldOffsets();
    void dumpDefaultLines_data();
    void dumpDefaultLines();
    void dumpGlobalLines_data();
    void dumpGlobalLines();
    void dumpCapacityAndFiles();
    void converters_data();
    void converters();
    void converterOtherTexts_data();
    void converterOtherTexts();
    void transpose_data();
    void transpose();
    void presetNameIsEmpty();
};

void TestOmbrelHelper::defaultImage()
{
    H h;
    QCOMPARE(Image(h, kLen), ExpectedDefaultImage());
}

void TestOmbrelHelper::resetRestoresDefaults()
{
    H h;
    // Seed 7 must give an image that differs from the defaults; otherwise the comparison after
    // Reset would prove nothing.
    ParseRandomImage(h, kLen, 7);
    QVERIFY(Image(h, kLen) != ExpectedDefaultImage());
    h.Reset();
    QCOMPARE(Image(h, kLen), ExpectedDefaultImage());
}

void TestOmbrelHelper::singleton()
{
    H& a = H::GetInstance();
    QCOMPARE(&a, &H::GetInstance());
    // A write through one reference must be seen through a second GetInstance call.
    a.m_preset.key[4].CCNumber = 99;
    QCOMPARE(H::GetInstance().m_preset.key[4].CCNumber, static_cast<unsigned char>(99));
    // Resetting the shared instance keeps the change from leaking into later tests that use the
    // singleton.
    a.Reset();
    QCOMPARE(Image(a, kLen), ExpectedDefaultImage());
}

void TestOmbrelHelper::randomRoundTrip()
{
    H h;
    // Only the knob enable byte at 180 gets the Flag rule; every other byte has no rule.
    CheckRandomRoundTrip(h, kLen, {{180, ByteRule::Flag}}, 10000, 0x0B3E1u);
}

void TestOmbrelHelper::lengthBoundaries()
{
    H h;
    CheckLengthBoundaries(h, kLen, 11);
}

void TestOmbrelHelper::presetIndexIgnored()
{
    H h;
    CheckPresetIndexIgnored(h, kLen);
}

void TestOmbrelHelper::fieldOffsets_data()
{
    AddFieldRows(kFields);
}

void TestOmbrelHelper::fieldOffsets()
{
    // The row column is an index into kFields, so the data rows and this table must stay in step.
    QFETCH(int, row);
    CheckFieldCase<H>(kFields[row], kLen);
}

void TestOmbrelHelper::dumpDefaultLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // Global MidiChannel is shown as its stored value padded to two digits, so 0 prints as "00".
    QTest::newRow("global channel") << 0 << "Global Midi Channel:00";
    // CC channel byte 16 shows "Global"; dumpGlobalLines checks that stored channels 0 to 15 print
    // one higher.
    QTest::newRow("cc channel") << 1 << "CC# Channel:Global";
    QTest::newRow("pitch bend") << 2 << "Pitch Bend Speed:1";
    // The stored transpose of 12 prints as 0 semitones; see transpose_data for the mapping.
    QTest::newRow("transpose") << 3 << "Key Transpose:0";
    QTest::newRow("curve") << 4 << "Velocity Curve:Normal";
    QTest::newRow("const velocity") << 5 << "Const Velocity:100";
    // Unlike the CC channel, a key's MidiChannel prints as stored, so 16 stays "16".
    QTest::newRow("first key")
        << 6 << "Key-01, AssignType:Note, KeyBehavior:Toggle, CCNumber:12, OnValue:127, OffValue:0, MidiChannel:16";
    QTest::newRow("last key")
        << 30 << "Key-25, AssignType:Note, KeyBehavior:Toggle, CCNumber:36, OnValue:127, OffValue:0, MidiChannel:16";
    QTest::newRow("knob") << 31 << "Knob, EnableFlag:Enable, CCNumber:20, RightValue:127, LeftValue:0, MidiChannel:16";
    QTest::newRow("closing empty line") << 32 << "";
}

void TestOmbrelHelper::dumpDefaultLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    H h;
    const QStringList lines = DumpLines(h);
    // There are 33 lines: 6 global lines, 25 key lines at indexes 6 to 30, the knob line at 31,
    // and an empty line at 32.
    QCOMPARE(lines.size(), 33);
    QCOMPARE(lines.at(line), text);
    QCOMPARE(Dump(h).size(), 2684);
    // The text must end with two CRLFs, which is the empty last line after its own line break.
    QVERIFY(Dump(h).endsWith("\r\n\r\n"));
}

void TestOmbrelHelper::dumpGlobalLines_data()
{
    QTest::addColumn<int>("ccChannel");
    QTest::addColumn<int>("transpose");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("ccLine");
    QTest::addColumn<QString>("transposeLine");
    QTest::addColumn<QString>("keyLine");
    QTest::newRow("channel 3, lowest transpose")
        << 3 << 0 << 0 << "CC# Channel:04" << "Key Transpose:-12"
        << "Key-01, AssignType:No Assign, KeyBehavior:Momentary, CCNumber:60, OnValue:100, OffValue:5, MidiChannel:03";
    QTest::newRow("channel 15, highest transpose")
        << 15 << 24 << 9 << "CC# Channel:16" << "Key Transpose:12"
        << "Key-10, AssignType:No Assign, KeyBehavior:Momentary, CCNumber:60, OnValue:100, OffValue:5, MidiChannel:03";
    // Stored channel 16 is "Global", and a transpose byte of 30 is above 24, so it prints 0.
    QTest::newRow("global, transpose out of range")
        << 16 << 30 << 24 << "CC# Channel:Global" << "Key Transpose:0"
        << "Key-25, AssignType:No Assign, KeyBehavior:Momentary, CCNumber:60, OnValue:100, OffValue:5, MidiChannel:03";
    QTest::newRow("channel byte 255")
        << 255 << 255 << 12 << "CC# Channel:Global" << "Key Transpose:0"
        << "Key-13, AssignType:No Assign, KeyBehavior:Momentary, CCNumber:60, OnValue:100, OffValue:5, MidiChannel:03";
}

void TestOmbrelHelper::dumpGlobalLines()
{
    QFETCH(int, ccChannel);
    QFETCH(int, transpose);
    QFETCH(int, key);
    QFETCH(QString, ccLine);
    QFETCH(QString, transposeLine);
    QFETCH(QString, keyLine);
    H h;
    h.m_preset.global.CCChannel = static_cast<unsigned char>(ccChannel);
    h.m_preset.global.KeyTranspose = static_cast<unsigned char>(transpose);
    // The OmbrelKey fields give AssignType 0 No Assign, KeyBehavior 0 Momentary, CC 60, On 100,
    // Off 5 and MidiChannel 3. The key channel prints as "03", not "04" like the CC channel. The
    // line index is 6 + key.
    h.m_preset.key[key] = OmbrelKey{0, 0, 60, 100, 5, 3};
    // EnableFlag 0 must print as "Disable" rather than the default "Enable".
    h.m_preset.knob.EnableFlag = 0;
    h.m_preset.global.VelocityCurve = 9;
    const QStringList lines = DumpLines(h);
    QCOMPARE(lines.at(1), ccLine);
    QCOMPARE(lines.at(3), transposeLine);
    QCOMPARE(lines.at(4), QStringLiteral("Velocity Curve:")); // out of the table: empty text
    QCOMPARE(lines.at(6 + key), keyLine);
    QCOMPARE(lines.at(31), QStringLiteral("Knob, EnableFlag:Disable, CCNumber:20, RightValue:127, LeftValue:0, MidiChannel:16"));
}

void TestOmbrelHelper::dumpCapacityAndFiles()
{
    H h;
    CheckDumpCapacity(h);
    // The files check is skipped when the capacity check has already failed.
    if (QTest::currentTestFailed())
        return;
    CheckFilesOfRandomPreset(h, kLen, 3);
}

void TestOmbrelHelper::converters_data()
{
    // Each row gives the converter index, the code and the expected text. Codes outside each
    // table, either above or negative, must yield an empty string.
    AddConverterRows(kConverters, {
        {0, 0, "Light"}, {0, 1, "Normal"}, {0, 2, "Heavy"}, {0, 3, "Const"}, {0, 4, ""}, {0, -1, ""},
        {1, 0, "No Assign"}, {1, 1, "Control Change"}, {1, 2, "Note"}, {1, 3, ""}, {1, -128, ""},
        {2, 0, "Momentary"}, {2, 1, "Toggle"}, {2, 2, ""},
        {3, 0, "Disable"}, {3, 1, "Enable"}, {3, 2, ""}, {3, 127, ""},
    });
}

void TestOmbrelHelper::converters()
{
    CheckConverterDataRow(kConverters);
}

void TestOmbrelHelper::converterOtherTexts_data()
{
    // Only exact, case-sensitive texts are accepted: lower case, upper case, a trailing blank and
    // an empty string are all refused.
    AddRefusedTextRows({
        {"curve lower case", 0, "heavy"},
        {"curve trailing blank", 0, "Const "},
        {"assign upper case", 1, "NOTE"},
        {"behavior empty", 2, ""},
        {"enable lower case", 3, "enable"},
    });
}

void TestOmbrelHelper::converterOtherTexts()
{
    CheckRefusedTextDataRow(kConverters);
}

void TestOmbrelHelper::transpose_data()
{
    // For -12 to +12, stored = semitones + 12, so -12 becomes 0 and +12 becomes 24. Out-of-range
    // input stores 0, the same byte as -12, so inRange rows alone check the reverse mapping.
    QTest::addColumn<int>("semitones");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("-12") << -12 << 0 << true;
    QTest::newRow("0") << 0 << 12 << true;
    QTest::newRow("+12") << 12 << 24 << true;
    QTest::newRow("-13") << -13 << 0 << false;
    QTest::newRow("+13") << 13 << 0 << false;
    QTest::newRow("-128") << -128 << 0 << false;
}

void TestOmbrelHelper::transpose()
{
    QFETCH(int, semitones);
    QFETCH(int, stored);
    QFETCH(bool, inRange);
    QCOMPARE(static_cast<int>(H::Transpose2Unsigned(static_cast<signed char>(semitones))), stored);
    if (inRange)
        QCOMPARE(static_cast<int>(H::Transpose2Signed(static_cast<unsigned char>(stored))), semitones);
    // Stored values beyond 24 have no transpose.
    QCOMPARE(static_cast<int>(H::Transpose2Signed(static_cast<unsigned char>(25 + stored))), 0);
    QCOMPARE(static_cast<int>(H::Transpose2Signed(255)), 0);
}

void TestOmbrelHelper::presetNameIsEmpty()
{
    H h;
    QVERIFY(h.GetPresetName().isEmpty());
    QByteArray img(kLen, 'A');
    // A full-length image of 'A' bytes must parse with result 0 and still leave the name empty.
    QCOMPARE(h.Parse(reinterpret_cast<const unsigned char*>(img.constData()), kLen), 0);
    QVERIFY(h.GetPresetName().isEmpty());
}

QTEST_APPLESS_MAIN(TestOmbrelHelper)
#include "tst_ombrel_helper.moc"
