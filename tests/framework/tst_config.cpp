// The configuration file: defaults, reading rules, the one key Save writes and
// the log dump.
#include "Config.h"
#include "LogHelper.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// Formats a row as "type|title|pdf|pid|vid", with pid and vid in hex without a prefix. For
// example, "1|QUORIN|QUORINEditor-UserGuide-v1.0.pdf|b92|218".
QString RowText(const DeviceEntry& e)
{
    return QStringLiteral("%1|%2|%3|%4|%5").arg(e.type).arg(e.title, e.pdf).arg(e.pid, 0, 16).arg(e.vid, 0, 16);
}

QStringList RowsOf(const Config& config)
{
    QStringList rows;
    for (const DeviceEntry& e : config.GetDeviceList())
        rows << RowText(e);
    return rows;
}

// Produces the five keys of one show_device row for the given index. The multi-string arg fills
// %2..%6 in one pass, so values containing '%' are not re-substituted.
QString IniRow(int index, const QString& key, const QString& title, const QString& pdf, const QString& pid,
               const QString& vid)
{
    return QStringLiteral("deviceType_%1=%2\ntitle_%1=%3\npdf_%1=%4\npid_%1=%5\nvid_%1=%6\n")
        .arg(index)
        .arg(key, title, pdf, pid, vid);
}

QString ColourText(const RgbValue& v)
{
    return QStringLiteral("%1,%2,%3").arg(v.r).arg(v.g).arg(v.b);
}

QString AllColours(const Config& c)
{
    // Order: background, button and text default, button and text hover, button and text checked.
    return QStringList{ColourText(c.m_colorBk),        ColourText(c.m_colorBtnDefault),
                       ColourText(c.m_colorTextDefault), ColourText(c.m_colorBtnHover),
                       ColourText(c.m_colorTextHover),   ColourText(c.m_colorBtnChecked),
                       ColourText(c.m_colorTextChecked)}
        .join(QLatin1Char(' '));
}

// The default colours, in the same order as AllColours.
const char* const kDefaultColours =
    "242,242,242 201,201,201 0,0,0 170,199,233 255,255,255 34,94,146 255,255,255";

// The 14 default rows a missing file yields, with types 1 to 14 in index order.
QStringList DefaultRows()
{
    return {
        "1|QUORIN|QUORINEditor-UserGuide-v1.0.pdf|b92|218", "2|SORBEL|SorbelEditor-UserGuide.pdf|711|218",
        "3|BRELVA|BrelvaEditor-UserGuide.pdf|b9a|218",      "4|CALVEX|CalvexEditor-UserGuide.pdf|b9e|218",
        "5|ZELVAR|ZelvarEditor-UserGuide.pdf|792|218",      "6|FENNIX|FennixEditor-UserGuide.pdf|721|218",
        "7|OMBREL|OmbrelEditor-UserGuide.pdf|a81|218",      "8|HARVIN|HarvinEditor-UserGuide.pdf|aa1|218",
        "9|PELMOR|PelmorEditor-UserGuide.pdf|a91|218",      "10|RUSKEL|RuskelEditor-UserGuide.pdf|b11|218",
        "11|NADRIX|NadrixEditor-UserGuide.pdf|b12|218",     "12|GORMAX|GormaxEditor-UserGuide.pdf|911|218",
        "13|TARVIMO|TarvimoEditor-UserGuide.pdf|811|218",   "14|VINTOR|VintorEditor-UserGuide.pdf|aa3|218",
    };
}

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void load_data();
    void load();
    void missingFileWritesEveryDefault();
    void keyConversion_data();
    void keyConversion();
    void lookupsAnswerFromFirstRow();
    void saveChangesOnlySelection();
    void printfLogsEveryLine();
    void printfRespectsLevel();

private:
    QString WriteIni(const QString& text);
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Each test gets a fresh directory, named through PE_APP_DIR. Config's ini file and the log files
// end up there, so no test sees another test's files.
void TestConfig::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("PE_APP_DIR", m_dir->path().toLocal8Bit());
}

QString TestConfig::WriteIni(const QString& text)
{
    // This is the file Config reads back through GetIniPath in the load tests, although it
    // contains INI text.
    const QString path = m_dir->filePath(QStringLiteral("libtvconf.dll"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The QFile closes when it goes out of scope, so the text is on disk before Config reads it.
    file.write(text.toUtf8());
    return path;
}

void TestConfig::load_data()
{
    // A null string means no file is written. An empty string would mean writing an empty file.
    QTest::addColumn<QString>("ini"); // null: no file at all
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("hide");
    QTest::addColumn<int>("logLevel");
    QTest::addColumn<QString>("colours");

    const QString ids = IniRow(0, "quorin", "Q", "q.pdf", "0xb92", "0x218");
    const QString black = "0,0,0 0,0,0 0,0,0 0,0,0 0,0,0 0,0,0 0,0,0";

    // Only a missing file yields the default rows and colours. A file that exists but lacks keys
    // reads them as empty and zero instead (the "black" rows).
    QTest::newRow("missing file") << QString() << DefaultRows() << 0 << 0 << 4 << kDefaultColours;
    // The selected name is matched without regard to case, so QUORIN selects type 1.
    QTest::newRow("selected in capitals")
        << "[show_device]\n" + ids + "[control_seting]\nselected=QUORIN\n" << QStringList{"1|Q|q.pdf|b92|218"} << 1
        << 0 << 4 << black;
    // The quoted value keeps its trailing blank, and a name with a blank matches no type, so the
    // selection is 0.
    QTest::newRow("selected with trailing blank")
        << "[show_device]\n" + ids + "[control_seting]\nselected=\"QUORIN \"\n" << QStringList{"1|Q|q.pdf|b92|218"}
        << 0 << 0 << 4 << black;
    // The rows are empty because the file exists without a show_device section. Defaults are not
    // merged in.
    QTest::newRow("selected names nothing")
        << "[control_seting]\nselected=foo\nhideSelectDeviceTypeMenu=3\nlogLevel=16\n" << QStringList{} << 0 << 3 << 16
        << black;
    // Non-numeric values read as 0, and numbers are not clamped (bk_b stays 300). "Nadrix" selects
    // 11 regardless of case.
    QTest::newRow("non-numeric integers read as zero")
        << "[control_seting]\nselected=Nadrix\nhideSelectDeviceTypeMenu=yes\nlogLevel=abc\n"
           "[config_dlg_ui]\nbk_r=12\nbk_g=x\nbk_b=300\n"
        << QStringList{} << 11 << 0 << 0 << "12,0,300 0,0,0 0,0,0 0,0,0 0,0,0 0,0,0 0,0,0";
    // pid and vid are read as hex with or without a 0x/0X prefix. "100" is 0x100, and "xyz"
    // becomes 0 but keeps its row.
    QTest::newRow("pid forms")
        << "[show_device]\n" + IniRow(0, "quorin", "A", "", "b92", "218") + IniRow(1, "sorbel", "B", "", "0xb92", "0x218")
               + IniRow(2, "brelva", "C", "", "xyz", "0x218") + IniRow(3, "calvex", "D", "", "100", "0X218")
        << QStringList{"1|A||b92|218", "2|B||b92|218", "3|C||0|218", "4|D||100|218"} << 0 << 0 << 4 << black;
    // Rows missing a title, pid, vid or known type are skipped, and an empty pdf is allowed. The
    // gap at index 5 does not end reading, since index 6 is still read.
    QTest::newRow("incomplete rows skipped, order kept")
        << "[show_device]\n" + IniRow(0, "harvin", "H", "h.pdf", "0xaa1", "0x218")
               + IniRow(1, "pelmor", "", "p.pdf", "0xa91", "0x218") + IniRow(2, "ruskel", "R", "", "", "0x218")
               + IniRow(3, "nadrix", "N", "", "0xb12", "") + IniRow(4, "unknown", "U", "", "0x1", "0x218")
               + IniRow(6, "gormax", "G", "", "0x911", "0x218")
        << QStringList{"8|H|h.pdf|aa1|218", "12|G||911|218"} << 0 << 0 << 4 << black;
    // Only indexes 0 to 13 are read, so index 14 is ignored even though its type is valid.
    QTest::newRow("index 14 ignored")
        << "[show_device]\n" + IniRow(14, "vintor", "V", "", "0xaa3", "0x218") + IniRow(13, "tarvimo", "T", "", "0x811", "0x218")
        << QStringList{"13|T||811|218"} << 0 << 0 << 4 << black;
}

void TestConfig::load()
{
    QFETCH(QString, ini);
    QFETCH(QStringList, rows);
    QFETCH(int, selected);
    QFETCH(int, hide);
    QFETCH(int, logLevel);
    QFETCH(QString, colours);

    if (!ini.isNull())
        QVERIFY(!WriteIni(ini).isEmpty());
    Config config;
    QCOMPARE(RowsOf(config), rows);
    QCOMPARE(config.m_nSelectedType, selected);
    QCOMPARE(config.m_nHideSelectDeviceTypeMenu, hide);
    QCOMPARE(config.m_nLogLevel, logLevel);
    QCOMPARE(AllColours(config), colours);
    // An existing file is never reset, however incomplete.
    QCOMPARE(QFileInfo::exists(config.GetIniPath()), true);
    if (!ini.isNull()) {
        QFile file(config.GetIniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), ini);
    }
}

void TestConfig::missingFileWritesEveryDefault()
{
    Config config;
    QSettings settings(config.GetIniPath(), QSettings::IniFormat);
    // 14 rows of five keys each, three control_seting keys, and 7 colours of three components
    // each.
    QCOMPARE(settings.allKeys().size(), 14 * 5 + 3 + 21);
    QCOMPARE(settings.value("show_device/deviceType_4").toString(), QStringLiteral("zelvar"));
    QCOMPARE(settings.value("show_device/title_12").toString(), QStringLiteral("TARVIMO"));
    QCOMPARE(settings.value("show_device/pid_0").toString(), QStringLiteral("0xb92"));
    QCOMPARE(settings.value("show_device/vid_13").toString(), QStringLiteral("0x218"));
    QCOMPARE(settings.value("show_device/pdf_13").toString(), QStringLiteral("VintorEditor-UserGuide.pdf"));
    QCOMPARE(settings.value("control_seting/selected").toString(), QString());
    QCOMPARE(settings.value("control_seting/hideSelectDeviceTypeMenu").toInt(), 0);
    QCOMPARE(settings.value("control_seting/logLevel").toInt(), 4);
    QCOMPARE(settings.value("config_dlg_ui/btn_checked_g").toInt(), 94);
    QCOMPARE(settings.value("config_dlg_ui/text_hover_b").toInt(), 255);
}

void TestConfig::keyConversion_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("lower") << "quorin" << 1 << "quorin";
    QTest::newRow("upper") << "QUORIN" << 1 << "quorin";
    QTest::newRow("mixed") << "Vintor" << 14 << "vintor";
    QTest::newRow("sorbel") << "sorbel" << 2 << "sorbel";
    QTest::newRow("zelvar") << "zelvar" << 5 << "zelvar";
    QTest::newRow("tarvimo") << "tarvimo" << 13 << "tarvimo";
    // Keys are not trimmed, so any blank prevents a match. An unmatched key gives type 0, and type
    // 0 converts to an empty name.
    QTest::newRow("trailing blank") << "quorin " << 0 << "";
    QTest::newRow("leading blank") << " quorin" << 0 << "";
    QTest::newRow("zero") << "0" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("model word of an editor") << "velnic" << 0 << "";
}

void TestConfig::keyConversion()
{
    QFETCH(QString, key);
    QFETCH(int, type);
    QFETCH(QString, canonical);
    QCOMPARE(Config::StrDevice2Int(key), type);
    // Known types convert back to the lowercase name, whatever case the key had.
    QCOMPARE(Config::IntDevice2Str(type), canonical);
}

void TestConfig::lookupsAnswerFromFirstRow()
{
    WriteIni("[show_device]\n" + IniRow(0, "fennix", "F1", "first.pdf", "0x721", "0x218")
             + IniRow(1, "fennix", "F2", "second.pdf", "0x999", "0x300") + IniRow(2, "ombrel", "O", "", "0xa81", "0x218"));
    Config config;
    // With two rows of type 6, every lookup answers from the first row (index 0).
    QCOMPARE(config.GetPid(6), 0x721);
    QCOMPARE(config.GetVid(6), 0x218);
    QCOMPARE(config.GetPdf(6), QStringLiteral("first.pdf"));
    // Type 7 exists but its pdf is empty. An unknown type 20 gives 0 for pid and vid and empty for
    // pdf.
    QCOMPARE(config.GetPdf(7), QString());
    QCOMPARE(config.GetPid(20), 0);
    QCOMPARE(config.GetVid(20), 0);
    QCOMPARE(config.GetPdf(20), QString());
    QCOMPARE(Config::IntDevice2Str(15), QString());
    QCOMPARE(Config::IntDevice2Str(-1), QString());
}

void TestConfig::saveChangesOnlySelection()
{
    Config config;
    // Captures every key and value before Save, so that the comparison below detects any other key
    // being written.
    QSettings before(config.GetIniPath(), QSettings::IniFormat);
    QMap<QString, QVariant> expected;
    for (const QString& key : before.allKeys())
        expected.insert(key, before.value(key));

    config.m_nSelectedType = 11;
    config.m_nLogLevel = 16; // members other than the selection never reach the file
    QCOMPARE(config.Save(), 0);
    // Save stores the selection as the lowercase type name.
    expected["control_seting/selected"] = QStringLiteral("nadrix");

    QSettings after(config.GetIniPath(), QSettings::IniFormat);
    QMap<QString, QVariant> actual;
    for (const QString& key : after.allKeys())
        actual.insert(key, after.value(key));
    QCOMPARE(actual, expected);

    config.m_nSelectedType = 13;
    config.Save();
    config.m_nSelectedType = 0;
    // Load rereads the file. The saved selection 13 comes back, while the log level returns to the
    // file's 4 because the change to 16 was never saved.
    config.Load();
    QCOMPARE(config.m_nSelectedType, 13);
    QCOMPARE(config.m_nLogLevel, 4);
}

void TestConfig::printfLogsEveryLine()
{
    Config config;
    // g_LogHelper is process-wide state. Init(77) makes it log to tessim_77.log in the app
    // directory, at level 4.
    g_LogHelper.Init(77);
    g_LogHelper.SetLogLevel(4);
    config.Printf();

    QFile log(m_dir->filePath("tessim_77.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QStringList messages;
    // Each line must end in CR LF. The message is the text after the first tab, with the CR cut
    // off.
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QVERIFY(line.endsWith('\r'));
        messages << QString::fromUtf8(line.mid(line.indexOf('\t') + 1).chopped(1));
    }
    // 25 lines: the path, 14 rows, three control values and 7 colours.
    QCOMPARE(messages.size(), 25);
    QCOMPARE(messages.at(0), "config file:" + config.GetIniPath());
    // pid and vid are printed as 0x followed by four hex digits.
    QCOMPARE(messages.at(1),
             QStringLiteral("title:QUORIN, pdf:QUORINEditor-UserGuide-v1.0.pdf, type:quorin, pid:0x0b92, vid:0x0218"));
    QCOMPARE(messages.at(14), QStringLiteral("title:VINTOR, pdf:VintorEditor-UserGuide.pdf, type:vintor, pid:0x0aa3, vid:0x0218"));
    // The selection is 0 by default, which prints as an empty name.
    QCOMPARE(messages.at(15), QStringLiteral("selectedType:"));
    QCOMPARE(messages.at(16), QStringLiteral("hideSelectDeviceTypeMenu:0"));
    QCOMPARE(messages.at(17), QStringLiteral("logLevel:4"));
    QCOMPARE(messages.at(18), QStringLiteral("background color RBG(242, 242, 242)"));
    QCOMPARE(messages.at(19), QStringLiteral("btn_default RBG(201, 201, 201)"));
    // Each colour component is zero-padded to three digits, and the label reads "RBG" as written.
    QCOMPARE(messages.at(20), QStringLiteral("text_default RBG(000, 000, 000)"));
    QCOMPARE(messages.at(21), QStringLiteral("btn_hover RBG(170, 199, 233)"));
    QCOMPARE(messages.at(22), QStringLiteral("text_hover RBG(255, 255, 255)"));
    QCOMPARE(messages.at(23), QStringLiteral("btn_checked RBG(034, 094, 146)"));
    QCOMPARE(messages.at(24), QStringLiteral("text_checked RBG(255, 255, 255)"));
}

void TestConfig::printfRespectsLevel()
{
    Config config;
    g_LogHelper.Init(78);
    // Raising the level to 8 suppresses every Printf line, so no log file is created. The level is
    // set back to 4 afterwards because g_LogHelper is shared by all tests.
    g_LogHelper.SetLogLevel(8);
    config.Printf();
    g_LogHelper.SetLogLevel(4);
    QVERIFY(!QFileInfo::exists(m_dir->filePath("tessim_78.log")));
}

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
