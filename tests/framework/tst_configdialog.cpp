// The model picker: buttons from the device table, the checked model and its
// picture, and what OK and Cancel leave in the configuration file.
#include "BtnBase.h"
#include "Config.h"
#include "ConfigDialog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one [show_device] entry with the given index: deviceType is the key, title is the key in
// capitals, pdf is empty, and pid and vid are fixed. arg(index) fills every %1 first, then
// arg(key, key.toUpper()) fills the lowest markers left, %2 and %3; Row(1, "harvin") gives
// deviceType_1=harvin and title_1=HARVIN.
QString Row(int index, const QString& key)
{
    return QStringLiteral("deviceType_%1=%2\ntitle_%1=%3\npdf_%1=\npid_%1=0x1\nvid_%1=0x218\n")
        .arg(index)
        .arg(key, key.toUpper());
}

// Column 0 is btn0 to btn6 and column 1 is btn7 to btn13, so for column 1 the loop runs k = 7 to
// 13. Missing or hidden buttons are skipped, so a three-entry table yields three titles and an
// empty right column.
QStringList VisibleTitles(CConfigDialog& dialog, int column)
{
    QStringList titles;
    for (int k = column * 7; k < column * 7 + 7; ++k) {
        auto* button = dialog.findChild<CBtnBase*>(QStringLiteral("btn%1").arg(k));
        if (button && !button->isHidden())
            titles << button->GetText();
    }
    return titles;
}

// Scans all 14 model buttons and returns the text of the first checked one. When none is checked
// it returns an empty string, which the data rows write as "".
QString CheckedTitle(CConfigDialog& dialog)
{
    for (int k = 0; k < 14; ++k) {
        auto* button = dialog.findChild<CBtnBase*>(QStringLiteral("btn%1").arg(k));
        if (button->isChecked())
            return button->GetText();
    }
    return QString();
}

} // namespace

class TestConfigDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void showsTable_data();
    void showsTable();
    void form();
    void choices_data();
    void choices();
    void cancelLeavesFileAlone();
    void pictureFitsLabel();
    void deviceImages_data();
    void deviceImages();

private:
    void UseIni(const QString& text);
    // Temporary application folder whose path reaches the code under test through PE_APP_DIR;
    // QTemporaryDir removes it when the test object goes away.
    QTemporaryDir m_appDir;
};

// Runs once, before any test function. deviceImages expects picture paths under m_appDir, which
// holds only while PE_APP_DIR points there.
void TestConfigDialog::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    qputenv("PE_APP_DIR", m_appDir.path().toLocal8Bit());
    // Pictures for two models; the others are missing on purpose.
    for (const char* folder : {"quorin", "harvin"}) {
        QVERIFY(QDir().mkpath(m_appDir.filePath(QStringLiteral("image/%1").arg(QLatin1String(folder)))));
        // The width of 662 is exactly twice the label width of 331, so pictureFitsLabel can expect
        // an exact 331 x 150 result.
        QImage picture(662, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(m_appDir.filePath(QStringLiteral("image/%1/bk.jpg").arg(QLatin1String(folder))), "JPG"));
    }
}

// QtTest calls this before every test function. Deleting the file, then Reset and Load, gives each
// test the default device table and no carried-over selection. cancelLeavesFileAlone opens the
// file straight after this and expects it to exist.
void TestConfigDialog::init()
{
    QFile::remove(Config::GetInstance().GetIniPath());
    Config::GetInstance().Reset();
    Config::GetInstance().Load();
}

// Truncate drops the old content and Load follows, so the dialog built next sees only the given
// text. The text holds whole INI sections, built with Row.
void TestConfigDialog::UseIni(const QString& text)
{
    QFile file(Config::GetInstance().GetIniPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    Config::GetInstance().Load();
}

// Each row gives the file text, the titles expected in each column and the checked title. With no
// selection the first entry is checked, so "three rows" checks OMBREL. A selection absent from the
// table, or an empty table, leaves nothing checked.
void TestConfigDialog::showsTable_data()
{
    QTest::addColumn<QString>("ini"); // empty: the default file
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QString>("checked");
    // The default table has 14 models, seven per column, with QUORIN first and checked.
    QTest::newRow("defaults") << QString()
                              << QStringList{"QUORIN", "SORBEL", "BRELVA", "CALVEX", "ZELVAR", "FENNIX", "OMBREL"}
                              << QStringList{"HARVIN", "PELMOR", "RUSKEL", "NADRIX", "GORMAX", "TARVIMO", "VINTOR"}
                              << "QUORIN";
    QTest::newRow("three rows") << "[show_device]\n" + Row(0, "ombrel") + Row(1, "harvin") + Row(2, "vintor")
                                << QStringList{"OMBREL", "HARVIN", "VINTOR"} << QStringList{} << "OMBREL";
    QTest::newRow("empty table") << "[control_seting]\nselected=\n" << QStringList{} << QStringList{} << "";
    QTest::newRow("selection not in table")
        << "[show_device]\n" + Row(0, "ombrel") + "[control_seting]\nselected=pelmor\n" << QStringList{"OMBREL"}
        << QStringList{} << "";
}

void TestConfigDialog::showsTable()
{
    QFETCH(QString, ini);
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(QString, checked);
    // An empty ini keeps the file that init() left in place.
    if (!ini.isEmpty())
        UseIni(ini);
    CConfigDialog dialog(nullptr);
    dialog.show();
    QCOMPARE(VisibleTitles(dialog, 0), left);
    QCOMPARE(VisibleTitles(dialog, 1), right);
    QCOMPARE(CheckedTitle(dialog), checked);
    // A freshly built dialog's result() is Rejected, so together with the visibility check this
    // shows that OK neither accepted nor closed the dialog.
    if (checked.isEmpty()) {
        // Nothing chosen: OK cannot end the dialog.
        dialog.OnOKBtn_Pressed();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

// Checks the fixed layout. The last button of each column, btn6 at x 30 and btn13 at x 200, shares
// the row at y 280. The picture label is to their right, and OK and Cancel sit below. btn7 carries
// id 8, while OK carries -1.
void TestConfigDialog::form()
{
    CConfigDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("CConfigDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Target Device"));
    QCOMPARE(dialog.size(), QSize(704, 370));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(242, 242, 242));
    QCOMPARE(dialog.findChild<CBtnBase*>("btn13")->geometry(), QRect(200, 280, 131, 24));
    QCOMPARE(dialog.findChild<CBtnBase*>("btn6")->geometry(), QRect(30, 280, 131, 24));
    QCOMPARE(dialog.findChild<QLabel*>("imgRc")->geometry(), QRect(350, 40, 331, 211));
    auto* ok = dialog.findChild<CBtnBase*>("btnOK");
    auto* cancel = dialog.findChild<CBtnBase*>("btnCancel");
    QCOMPARE(ok->geometry(), QRect(470, 320, 75, 26));
    QCOMPARE(cancel->geometry(), QRect(580, 320, 75, 26));
    QCOMPARE(ok->GetText(), QStringLiteral("OK"));
    QCOMPARE(cancel->GetText(), QStringLiteral("Cancel"));
    QVERIFY(!ok->IsToggle());
    QCOMPARE(ok->GetId(), -1);
    QCOMPARE(dialog.findChild<CBtnBase*>("btn7")->GetId(), 8);
}

// selected is written before the dialog opens, and presses are the indexes N of the btnN clicked
// in order. With zelvar (btn4) or tarvimo (btn12) the model is checked, but OK leaves the dialog
// open and the file unchanged. A click on btn5 after btn4 moves the check to FENNIX, and OK then
// writes "fennix". An empty selection checks QUORIN, and OK writes "quorin".
void TestConfigDialog::choices_data()
{
    QTest::addColumn<QString>("selected");  // key written into the file before
    QTest::addColumn<QList<int>>("presses"); // model buttons pressed in order
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("written");   // "selected" in the file afterwards
    QTest::newRow("OK at once") << "" << QList<int>{} << "QUORIN" << true << "quorin";
    QTest::newRow("preselected harvin") << "harvin" << QList<int>{} << "HARVIN" << true << "harvin";
    QTest::newRow("preselected zelvar: OK does nothing") << "zelvar" << QList<int>{} << "ZELVAR" << false << "zelvar";
    QTest::newRow("zelvar pressed") << "" << QList<int>{4} << "ZELVAR" << false << "";
    QTest::newRow("tarvimo pressed") << "" << QList<int>{12} << "TARVIMO" << false << "";
    QTest::newRow("zelvar then fennix") << "" << QList<int>{4, 5} << "FENNIX" << true << "fennix";
    QTest::newRow("nadrix") << "" << QList<int>{10} << "NADRIX" << true << "nadrix";
}

void TestConfigDialog::choices()
{
    QFETCH(QString, selected);
    QFETCH(QList<int>, presses);
    QFETCH(QString, checked);
    QFETCH(bool, accepted);
    QFETCH(QString, written);
    {
        // The QSettings object lives in its own block so it is destroyed, and the value flushed to
        // the file, before Config::Load reads it.
        QSettings settings(Config::GetInstance().GetIniPath(), QSettings::IniFormat);
        settings.setValue("control_seting/selected", selected);
    }
    Config::GetInstance().Load();

    CConfigDialog dialog(nullptr);
    dialog.show();
    for (int k : presses) {
        auto* button = dialog.findChild<CBtnBase*>(QStringLiteral("btn%1").arg(k));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(CheckedTitle(dialog), checked);
    QTest::mouseClick(dialog.findChild<CBtnBase*>("btnOK"), Qt::LeftButton);
    // An accepted OK must also hide the dialog; a refused OK leaves it shown with result Rejected.
    QCOMPARE(dialog.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), !accepted);

    // A new QSettings reads the file as the dialog left it. title_3 is the fourth default entry,
    // CALVEX, so the device table must stay in the file whether or not OK wrote a selection.
    QSettings settings(Config::GetInstance().GetIniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("control_seting/selected").toString(), written);
    QCOMPARE(settings.value("show_device/title_3").toString(), QStringLiteral("CALVEX"));
}

// The bytes read before the dialog opens are the baseline. Clicking btn9 (RUSKEL) and then Cancel
// must close the dialog with Rejected, keep m_nSelectedType at 0 and leave the file unchanged byte
// for byte.
void TestConfigDialog::cancelLeavesFileAlone()
{
    QFile file(Config::GetInstance().GetIniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    CConfigDialog dialog(nullptr);
    dialog.show();
    QTest::mouseClick(dialog.findChild<CBtnBase*>("btn9"), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<CBtnBase*>("btnCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(Config::GetInstance().m_nSelectedType, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// The quorin picture is set at construction, without show(). Fitting 662 x 300 into 331 x 211 uses
// the smaller factor, min(331/662 = 0.5, 211/300 ≈ 0.70) = 0.5, giving 331 x 150. cacheKey tells
// apart two pixmaps of the same size.
void TestConfigDialog::pictureFitsLabel()
{
    CConfigDialog dialog(nullptr);
    auto* label = dialog.findChild<QLabel*>("imgRc");
    // 662 x 300 kept in proportion inside 331 x 211.
    QCOMPARE(label->pixmap()->size(), QSize(331, 150));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    const qint64 quorinKey = label->pixmap()->cacheKey();

    // A model without a picture file shows an empty picture; one without a
    // picture path leaves the previous picture in place.
    dialog.OnConfigBtn_Pressed(3);
    // Id 3 is type 3 in deviceImages_data, brelva, whose folder initTestCase never creates, so the
    // label's picture is empty.
    QVERIFY(label->pixmap()->isNull());
    // Id 8 is type 8, harvin, which has a picture. Its different cacheKey shows the quorin pixmap
    // was replaced, not kept.
    dialog.OnConfigBtn_Pressed(8);
    QCOMPARE(label->pixmap()->size(), QSize(331, 150));
    const qint64 harvinKey = label->pixmap()->cacheKey();
    QVERIFY(harvinKey != quorinKey);
    // Type 13 has no folder in deviceImages_data, so the harvin pixmap stays and the stored image
    // path is empty.
    dialog.OnConfigBtn_Pressed(13);
    QCOMPARE(label->pixmap()->cacheKey(), harvinKey);
    QCOMPARE(dialog.GetImagePath(), QString());
}

// Types 1 to 14 map in order onto the listed folders, and an empty entry (types 5 and 13) means no
// picture path. Types 0 and 15 fall outside the list and also expect an empty path.
void TestConfigDialog::deviceImages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("folder");
    const char* folders[] = {"quorin", "velnic", "brelva", "calvex", "", "fennix", "ombrel",
                             "harvin", "pelmor", "ruskel", "nadrix", "gormax", "", "vintor"};
    for (int type = 1; type <= 14; ++type)
        QTest::newRow(qPrintable(QString::number(type))) << type << QString::fromLatin1(folders[type - 1]);
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("15") << 15 << QString();
}

// Only the path is compared, not the file. velnic and most other models have no picture in
// m_appDir, yet each still expects <m_appDir>/image/<folder>/bk.jpg.
void TestConfigDialog::deviceImages()
{
    QFETCH(int, type);
    QFETCH(QString, folder);
    const QString expected =
        folder.isEmpty() ? QString() : QStringLiteral("%1/image/%2/bk.jpg").arg(m_appDir.path(), folder);
    QCOMPARE(CConfigDialog::GetDeviceImg(type), expected);
}

QTEST_MAIN(TestConfigDialog)
#include "tst_configdialog.moc"
