// Every file the editor reads from its directory exists after a build,
// loads, has the size it is shown at, and lines up with the layout tables.
#include "ArtworkList.h"
#include "Guides.h"
#include "Painter.h"
#include "PicturePlan.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <map>

using namespace artgen;
using pe_layout::ControlKind;

// Registered as metatypes so that QTest data columns can hold ArtworkFile and ControlKind values.
Q_DECLARE_METATYPE(artgen::ArtworkFile)
Q_DECLARE_METATYPE(pe_layout::ControlKind)

namespace {

QString appDir()
{
    // Empty when the variable is unset; initTestCase stops the run in that case.
    return qEnvironmentVariable("PE_BUILD_APP_DIR");
}

int pdfPageCount(const QByteArray &pdf)
{
    // Page objects are "/Type /Page"; the page tree is "/Type /Pages".
    const QByteArray marker("/Type /Page");
    int pages = 0;
    // Each search resumes just past the previous marker, so no occurrence is counted twice.
    for (int at = pdf.indexOf(marker); at >= 0; at = pdf.indexOf(marker, at + marker.size())) {
        // The character after the marker decides: "/Type /Pages" continues with 's' and is
        // skipped, while "/Type /Page>>" counts. A marker at the very end of the data is treated
        // as if a newline followed it, and counts.
        const char next = at + marker.size() < pdf.size() ? pdf.at(at + marker.size()) : '\n';
        if (!QChar::isLetter(next))
            ++pages;
    }
    return pages;
}

// Distinct colours on a coarse grid: a blank or single-colour picture has one.
int sampledColours(const QImage &img)
{
    QSet<QRgb> colours;
    // The step is a sixteenth of each side, at least 1: a 100 x 40 picture is sampled every 6th
    // column and every 2nd row, 17 x 20 points, and a picture under 16 pixels wide is sampled at
    // every column.
    const int stepX = qMax(1, img.width() / 16);
    const int stepY = qMax(1, img.height() / 16);
    for (int y = 0; y < img.height(); y += stepY)
        for (int x = 0; x < img.width(); x += stepX)
            colours.insert(img.pixel(x, y));
    return colours.size();
}

// Mean difference per channel between two pictures of equal size.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Absolute differences of red, green and blue are summed; alpha is ignored.
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Dividing by three channels and by every pixel gives 0 for identical pictures and at most
    // 255. Only a's size drives the loops, so b must be at least as large.
    return sum / (3.0 * a.width() * a.height());
}

bool isControlButton(ControlKind kind)
{
    // The four kinds listed belong to the window around the picture; every other kind is a control
    // drawn on it.
    switch (kind) {
    case ControlKind::Panel:
    case ControlKind::GlobalButton:
    case ControlKind::ConnectButton:
    case ControlKind::StatusLabel:
        return false;
    default:
        return true;
    }
}

bool isWindowWidget(ControlKind kind)
{
    return !isControlButton(kind);
}

// One row per model, by its key.
void addModelRows()
{
    QTest::addColumn<QString>("model");
    // The model keys name the rows, so a single model can be picked by its tag on the test command
    // line.
    for (const ModelInfo &m : Models())
        QTest::newRow(m.key.data()) << QString(m.key);
}

// Pixels of `img` inside `box` that are close to `colour`.
int pixelsLike(const QImage &img, const QRectF &box, QColor colour)
{
    int n = 0;
    // The box is rounded outward to whole pixels and clipped to the picture, so a box lying partly
    // outside counts only the pixels inside.
    const QRect r = box.toAlignedRect().intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Close means the three channel differences add up to less than 90, e.g. (200,200,200)
            // against (216,218,222) differs by 16+18+22=56 and counts.
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 90)
                ++n;
        }
    return n;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileLoads_data();
    void everyFileLoads();
    void listHoldsThePathsTheEditorsRead_data();
    void listHoldsThePathsTheEditorsRead();
    void skinStatesDiffer();
    void backgroundsLineUpWithSkins();
    void layoutsAreConsistent_data();
    void layoutsAreConsistent();
    void resourcesAreCompiledIn();
    void guidesFollowTheirModel_data();
    void guidesFollowTheirModel();
    void guideWithoutTextFails();
    void contactSheetPerModel();
    void labelsStandBesideTheirControls_data();
    void labelsStandBesideTheirControls();
    void namePlateAndFrameKeepClear_data();
    void namePlateAndFrameKeepClear();
    void printedNamesFollowThePanel_data();
    void printedNamesFollowThePanel();
    void planIgnoresTableOrder_data();
    void planIgnoresTableOrder();
};

void TestArtwork::initTestCase()
{
    QVERIFY2(!appDir().isEmpty(), "PE_BUILD_APP_DIR is not set");
    // Every path in the artwork list is relative to this folder.
    QVERIFY(QDir(appDir()).exists(QStringLiteral("image")));
}

void TestArtwork::everyFileLoads_data()
{
    QTest::addColumn<ArtworkFile>("file");
    const std::vector<ArtworkFile> files = ArtworkFiles();
    QSet<QString> seen;
    for (const ArtworkFile &f : files) {
        // A failed check in a data function stops the whole test function, so a duplicated path
        // fails before any row runs.
        QVERIFY2(!seen.contains(f.path), qPrintable(f.path + QStringLiteral(" is listed twice")));
        seen.insert(f.path);
        QTest::newRow(qPrintable(f.path)) << f;
    }
}

void TestArtwork::everyFileLoads()
{
    QFETCH(ArtworkFile, file);
    const QString path = QDir(appDir()).filePath(file.path);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));

    // A PDF only gets structural checks: its header, its trailer once trailing whitespace is
    // trimmed, and at least three page objects.
    if (file.kind == FileKind::Pdf) {
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY2(pdfPageCount(bytes) >= 3, qPrintable(QStringLiteral("%1 pages").arg(pdfPageCount(bytes))));
        return;
    }

    QImageReader reader(path);
    const QByteArray format = reader.format();
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QVERIFY(file.size.isValid());
    // The picture must load at exactly the listed size and show at least three sampled colours.
    QCOMPARE(img.size(), file.size);
    QVERIFY2(sampledColours(img) >= 3, "picture is blank");
    switch (file.kind) {
    case FileKind::Ico: {
        QCOMPARE(format, QByteArray("ico"));
        const QIcon icon(path);
        QVERIFY(!icon.isNull());
        // An icon file can hold several sizes; the listed one must be among them.
        QVERIFY(icon.availableSizes().contains(file.size));
        break;
    }
    case FileKind::Jpeg:
        QCOMPARE(format, QByteArray("jpeg"));
        break;
    case FileKind::Png:
        QCOMPARE(format, QByteArray("png"));
        break;
    case FileKind::Pdf:
        break;
    }
}

void TestArtwork::listHoldsThePathsTheEditorsRead_data()
{
    // Paths as the windows, buttons, picker and Help menu build them,
    // including the folders spelled in two letter cases.
    QTest::addColumn<QString>("path");
    const char *paths[] = {
        "image/24x24.ico", "image/quorin/24x24.ico", "image/quorin/bk.jpg", "image/quorin/bk_mini.jpg",
        "image/quorin/about.jpg", "image/quorin/down_arrow.png", "image/quorin/knob_pressed.png",
        "image/quorin/padbank_blue.png", "image/velnic/bank_yellow.png", "image/velnic/32x32.ico",
        "image/brelva/transportkey_hover.png", "image/calvex/button_normal.png", "image/fennix/shifp_pressed.png",
        "image/fennix/sustainpedal_normal.png", "image/ombrel/about.jpg", "image/Harvin/32x32.ico",
        "image/Harvin/bk.jpg", "image/harvin/bk.jpg", "image/Harvin/bank_red.png", "image/Pelmor/about.jpg",
        "image/pelmor/bk.jpg", "image/pelmor/bank_green.png", "image/ruskel/calibration_hover.png",
        "image/ruskel/right_normal.png", "image/nadrix/slider_pressed.png", "image/gormax/modkey_hover.png",
        "image/gormax/bank_red.png", "image/vintor/REC_ARM_pressed.png", "image/vintor/BANK_L_normal.png",
        "image/Vintor/slider_hover.png", "image/vintor/bk.jpg",
        "QUORINEditor-UserGuide-v1.0.pdf", "SorbelEditor-UserGuide.pdf", "ZelvarEditor-UserGuide.pdf",
        "FennixEditor-UserGuide.pdf", "TarvimoEditor-UserGuide.pdf", "VintorEditor-UserGuide.pdf",
    };
    for (const char *p : paths)
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TestArtwork::listHoldsThePathsTheEditorsRead()
{
    QFETCH(QString, path);
    bool listed = false;
    // The comparison is exact and case-sensitive, so "image/Harvin/bk.jpg" and
    // "image/harvin/bk.jpg" must each be listed.
    for (const ArtworkFile &f : ArtworkFiles())
        listed = listed || f.path == path;
    QVERIFY2(listed, qPrintable(path));
}

void TestArtwork::skinStatesDiffer()
{
    std::map<QString, std::vector<QImage>> byStem;
    for (const ArtworkFile &f : ArtworkFiles()) {
        if (f.art != Art::Skin && f.art != Art::SceneButton)
            continue;
        // Skins are grouped by their path up to the last underscore, so
        // "image/quorin/knob_pressed.png" joins "image/quorin/knob"; scene-button pictures are
        // grouped by their whole folder.
        const QString key = f.art == Art::Skin ? f.path.left(f.path.lastIndexOf(QLatin1Char('_')))
                                               : f.path.left(f.path.lastIndexOf(QLatin1Char('/')));
        byStem[key].push_back(QImage(QDir(appDir()).filePath(f.path)).convertToFormat(QImage::Format_ARGB32));
    }
    // Requiring more than 60 groups keeps an empty or mostly missing list from passing the loop
    // below trivially.
    QVERIFY(byStem.size() > 60);
    for (const auto &entry : byStem) {
        const std::vector<QImage> &states = entry.second;
        QVERIFY2(states.size() >= 2, qPrintable(entry.first));
        // Each pair of states in a group must differ in at least one pixel; QImage equality
        // compares contents.
        for (std::size_t i = 0; i < states.size(); ++i)
            for (std::size_t j = i + 1; j < states.size(); ++j)
                QVERIFY2(states[i] != states[j], qPrintable(entry.first));
    }
}

void TestArtwork::backgroundsLineUpWithSkins()
{
    // A button at rest shows its normal skin over the background; where the
    // background was drawn from the same layout row the two agree.
    int compared = 0;
    for (const ArtworkFile &f : ArtworkFiles()) {
        // Only normal-state skins are compared, because those are what a button at rest shows.
        if (f.art != Art::Skin || f.state != kNormal)
            continue;
        const ModelInfo *m = FindModel(QLatin1String(f.model.toLatin1()));
        QVERIFY(m);
        const pe_layout::ModelLayout &l = *m->layout;
        // The background comes from the folder named in the skin's path, lower-cased:
        // "image/Harvin/bank_red.png" uses "image/harvin/bk.jpg".
        const QImage bk = QImage(QDir(appDir()).filePath(QStringLiteral("image/%1/bk.jpg").arg(f.path.section(QLatin1Char('/'), 1, 1).toLower())))
                              .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!bk.isNull());
        const QImage skin = QImage(QDir(appDir()).filePath(f.path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const pe_layout::ControlRect *c = l.find(f.controlKind, f.controlIndex);
        QVERIFY(c);
        // Layout rectangles are in window coordinates; subtracting the background's origin gives
        // the same rectangle in picture coordinates.
        const QRect under(c->x - l.backgroundX, c->y - l.backgroundY, c->w, c->h);
        QVERIFY2(bk.rect().contains(under), qPrintable(f.path));
        const QImage crop = bk.copy(under);
        QImage composed = crop.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&composed);
            p.drawImage(0, 0, skin);
        }
        // Drawing the skin over its own patch of background must change that patch by less than 8
        // per channel on average.
        const double same = meanDifference(composed, crop);
        QVERIFY2(same < 8.0, qPrintable(QStringLiteral("%1 differs from its background by %2").arg(f.path).arg(same)));
        // Shifted by a few pixels the skin must no longer match: the check sees placement.
        const QImage shifted = bk.copy(under.translated(4, 4));
        QImage composedShifted = shifted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&composedShifted);
            p.drawImage(0, 0, skin);
        }
        // The shifted difference must be strictly larger, so a fully transparent skin, which
        // changes neither patch, fails here.
        QVERIFY2(meanDifference(composedShifted, shifted.convertToFormat(QImage::Format_ARGB32_Premultiplied)) > same,
                 qPrintable(f.path));
        ++compared;
    }
    // At least 51 skins must have been compared, so the loop cannot pass by skipping almost
    // everything.
    QVERIFY(compared > 50);
}

void TestArtwork::layoutsAreConsistent_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("counts"); // kind=count pairs from the model descriptions
    QTest::newRow("quorin") << "quorin" << "pad=16 knob=18 padbank=1";
    QTest::newRow("velnic") << "velnic" << "key=25 knob=4 slider=4 pad=8 scene=1";
    QTest::newRow("brelva") << "brelva" << "pad=48 knob=8 slider=8 transport=6";
    QTest::newRow("calvex") << "calvex" << "pad=64 button=8 transport=6";
    QTest::newRow("fennix") << "fennix" << "key=25 knob=4 slider=4 pad=8 button=5 pitch=1 mod=1 sustain=1 calibration=1";
    QTest::newRow("ombrel") << "ombrel" << "key=25 knob=1";
    QTest::newRow("harvin") << "harvin" << "knob=10 slider=10 button=9 modtrigger=4 transport=6 scene=1";
    QTest::newRow("pelmor") << "pelmor" << "pad=12 slider=1 modtrigger=2 transport=6 scene=1";
    QTest::newRow("ruskel") << "ruskel" << "key=25 pad=16 knob=8 button=5 pitch=1 mod=1 sustain=1 calibration=1";
    QTest::newRow("nadrix") << "nadrix" << "key=37 pad=16 knob=8 slider=4 button=5 pitch=1 mod=1 sustain=1 calibration=1";
    QTest::newRow("gormax") << "gormax" << "key=25 knob=8 slider=8 pad=8 modkey=2 pitch=1 mod=1 sustain=1 calibration=1 scene=1";
    QTest::newRow("vintor") << "vintor" << "knob=24 slider=9 button=26";
}

void TestArtwork::layoutsAreConsistent()
{
    QFETCH(QString, model);
    QFETCH(QString, counts);
    const ModelInfo *m = FindModel(QLatin1String(model.toLatin1()));
    QVERIFY(m);
    const pe_layout::ModelLayout &l = *m->layout;
    const std::map<QString, ControlKind> kinds = {
        {"pad", ControlKind::Pad}, {"knob", ControlKind::Knob}, {"slider", ControlKind::Slider},
        {"key", ControlKind::Key}, {"button", ControlKind::Button}, {"transport", ControlKind::Transport},
        {"padbank", ControlKind::PadBank}, {"scene", ControlKind::SceneButton}, {"modtrigger", ControlKind::ModTrigger},
        {"modkey", ControlKind::ModKey}, {"pitch", ControlKind::Pitch}, {"mod", ControlKind::Mod},
        {"sustain", ControlKind::SustainPedal}, {"calibration", ControlKind::Calibration}};
    // Each pair such as "pad=16" gives a kind and its expected count; a name missing from the map
    // makes std::map::at throw.
    for (const QString &pair : counts.split(QLatin1Char(' '))) {
        const ControlKind kind = kinds.at(pair.section(QLatin1Char('='), 0, 0));
        const int expected = pair.section(QLatin1Char('='), 1).toInt();
        QCOMPARE(l.count(kind), expected);
        // Indexes of a kind run 0 .. count-1, each once.
        for (int i = 0; i < expected; ++i)
            QVERIFY2(l.find(kind, i), qPrintable(QStringLiteral("%1 index %2 missing").arg(pair).arg(i)));
    }
    // The central area is the window height minus the menu bar, taken as 21 pixels, or 22 for
    // quorin; every control must lie inside it.
    int menuBar = 21;
    if (model == QLatin1String("quorin"))
        menuBar = 22;
    const QRect central(0, 0, l.windowWidth, l.windowHeight - menuBar);
    const QRect picture(l.backgroundX, l.backgroundY, l.backgroundWidth, l.backgroundHeight);
    QSet<QString> names;
    for (const pe_layout::ControlRect &c : l) {
        const QRect r(c.x, c.y, c.w, c.h);
        QVERIFY2(central.contains(r), c.objectName);
        QVERIFY2(c.w > 0 && c.h > 0, c.objectName);
        QVERIFY2(!names.contains(QLatin1String(c.objectName)), c.objectName);
        names.insert(QLatin1String(c.objectName));
        // Only control buttons must lie on the background picture; window widgets may sit outside
        // it.
        if (isControlButton(c.kind))
            QVERIFY2(picture.contains(r), c.objectName);
    }
    // Control buttons never overlap: a click must land on one control.
    for (const pe_layout::ControlRect &a : l)
        for (const pe_layout::ControlRect &b : l) {
            // Comparing addresses visits each unordered pair once and never pairs a control with
            // itself; window widgets are left out and may overlap anything.
            if (&a >= &b || !isControlButton(a.kind) || !isControlButton(b.kind))
                continue;
            QVERIFY2(!QRect(a.x, a.y, a.w, a.h).intersects(QRect(b.x, b.y, b.w, b.h)),
                     qPrintable(QStringLiteral("%1 overlaps %2").arg(QLatin1String(a.objectName), QLatin1String(b.objectName))));
        }
}

void TestArtwork::resourcesAreCompiledIn()
{
    // The picture is read from the Qt resource system, so this passes only if the image was
    // compiled into the binary.
    const QImage bk(QStringLiteral(":/images/bk.jpg"));
    QVERIFY(!bk.isNull());
    QVERIFY(sampledColours(bk) >= 3);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("QUORIN_PST_EN_V04_zh_CN"), QStringLiteral(":/i18n/")));
    // The compiled-in translation file loads but holds no messages.
    QVERIFY(translator.isEmpty());
}

void TestArtwork::guidesFollowTheirModel_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("mustHave");
    QTest::addColumn<bool>("batchSend");
    QTest::newRow("quorin") << 0 << "48 pads" << true;
    QTest::newRow("sorbel") << 1 << "four scenes" << false;
    QTest::newRow("brelva") << 2 << "transport" << true;
    QTest::newRow("calvex") << 3 << "64 pads" << true;
    QTest::newRow("zelvar") << 4 << "Zelvar" << true;
    QTest::newRow("fennix") << 5 << "calibration" << true;
    QTest::newRow("ombrel") << 6 << "25 keys" << false;
    QTest::newRow("harvin") << 7 << "mod triggers" << false;
    QTest::newRow("pelmor") << 8 << "12 pads" << false;
    QTest::newRow("ruskel") << 9 << "pad gain" << true;
    QTest::newRow("nadrix") << 10 << "37 keys" << true;
    QTest::newRow("gormax") << 11 << "mod keys" << true;
    QTest::newRow("tarvimo") << 12 << "Tarvimo" << false;
    QTest::newRow("vintor") << 13 << "record-arm" << true;
}

void TestArtwork::guidesFollowTheirModel()
{
    QFETCH(int, row);
    QFETCH(QString, mustHave);
    QFETCH(bool, batchSend);
    // The row numbers index Guides() directly, so the data rows must follow the order of the guide
    // list.
    const GuideInfo &guide = Guides()[row];
    QString error;
    // An empty result means the guide could not be built, and the error text is shown.
    const QString html = GuideHtml(guide, QStringLiteral(GUIDES_SOURCE_DIR), &error);
    QVERIFY2(!html.isEmpty(), qPrintable(error));
    QVERIFY2(html.contains(mustHave, Qt::CaseInsensitive), qPrintable(mustHave));
    // Every placeholder and condition mark was resolved.
    QVERIFY2(!html.contains(QRegularExpression(QStringLiteral("\\{[A-Z]+\\}"))), "unfilled placeholder");
    // Condition marks are lower-case words in brackets, optionally with a slash and a bang, such
    // as [x], [/x] or [!x]; any one left over fails.
    QVERIFY2(!html.contains(QRegularExpression(QStringLiteral("\\[/?!?[a-z]+\\]"))), "condition mark left");
    // "Batch Send Presets" must appear exactly for the models whose row says true.
    QCOMPARE(html.contains(QStringLiteral("Batch Send Presets")), batchSend);
    for (const char *chapter : {"Load Presets From Device", "Send Presets To Device", "Open Preset", "Batch Edit Tool", "Device Setup"})
        QVERIFY2(html.contains(QLatin1String(chapter)), chapter);
}

void TestArtwork::guideWithoutTextFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QString error;
    // The only folder given is the new, empty temporary one, so there is no guide text to read;
    // writing must fail, explain why and leave no PDF behind.
    QVERIFY(!WriteGuide(Guides()[0], dir.path(), pdf, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestArtwork::contactSheetPerModel()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess artgen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The offscreen platform keeps a few objects until exit; a sanitizer
    // build must not count them against the tool.
    if (!env.value(QStringLiteral("ASAN_OPTIONS")).contains(QLatin1String("detect_leaks")))
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    artgen.setProcessEnvironment(env);
    // The tool runs in contact-sheet mode and writes its sheets into the temporary folder.
    artgen.start(QStringLiteral(ARTGEN_EXECUTABLE), {QStringLiteral("--contact-sheet"), dir.path()});
    // Rendering every sheet may take up to 240 s.
    QVERIFY(artgen.waitForFinished(240000));
    QCOMPARE(artgen.exitStatus(), QProcess::NormalExit);
    QCOMPARE(artgen.exitCode(), 0);
    const QStringList sheets = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    // Exactly twelve PNG files must be written, no more and no fewer.
    QCOMPARE(sheets.size(), 12);
    for (const ModelInfo &m : Models()) {
        const QImage sheet(dir.filePath(QStringLiteral("%1-contact-sheet.png").arg(m.key)));
        QVERIFY2(!sheet.isNull(), m.key.data());
        // The sheet holds at least the background picture (shrunk to 700 pixels wide) under its title.
        const double scale = qMin(1.0, 700.0 / m.layout->backgroundWidth);
        QCOMPARE(sheet.width(), 1480);
        // The height must exceed 60 pixels of title plus the scaled background, e.g. a background
        // 600 high at scale 0.5 needs more than 360.
        QVERIFY(sheet.height() > 60 + int(m.layout->backgroundHeight * scale));
    }
}

void TestArtwork::labelsStandBesideTheirControls_data()
{
    addModelRows();
}

void TestArtwork::labelsStandBesideTheirControls()
{
    QFETCH(QString, model);
    const ModelInfo *m = FindModel(QLatin1String(model.toLatin1()));
    QVERIFY(m);
    const pe_layout::ModelLayout &l = *m->layout;
    const PicturePlan plan = PlanPicture(*m);
    const QImage picture = RenderBackground(*m).convertToFormat(QImage::Format_RGB32);

    // Every control name is printed once: on the control's cap or beside it.
    for (const pe_layout::ControlRect &c : l) {
        // Controls without a caption, and window widgets, are not named on the picture.
        if (!c.caption || isWindowWidget(c.kind))
            continue;
        int printed = 0;
        for (const PrintedLabel &label : plan.labels)
            if (label.kind == c.kind && label.index == c.index) {
                QCOMPARE(label.text, QString::fromLatin1(c.caption));
                ++printed;
            }
        // A name is printed either as a label beside the control or on its cap, never both and
        // never neither: the labels plus a non-empty cap print must total one.
        QVERIFY2(printed + (CapPrint(*m, c).isEmpty() ? 0 : 1) == 1,
                 qPrintable(QStringLiteral("%1 printed %2 times").arg(QLatin1String(c.objectName)).arg(printed)));
    }

    // Holds the first label seen of each kind, so that later labels of that kind can be compared
    // with it.
    std::map<ControlKind, const PrintedLabel *> firstOfKind;
    for (const PrintedLabel &label : plan.labels) {
        const pe_layout::ControlRect *c = l.find(label.kind, label.index);
        QVERIFY(c);
        const QString what = QStringLiteral("%1 %2").arg(label.text, describe(label.box));
        // Each label must stay inside the print area, off every control and window widget, off the
        // key bed when there is one, and off every other label.
        QVERIFY2(plan.printArea.contains(label.box), qPrintable(what + QStringLiteral(" crosses the frame")));
        // Clear of every control and every widget the window lays over the picture.
        for (const pe_layout::ControlRect &other : l)
            QVERIFY2(!label.box.intersects(PictureRect(l, other)),
                     qPrintable(what + QStringLiteral(" under ") + QLatin1String(other.objectName)));
        QVERIFY2(plan.keyBed.isNull() || !label.box.intersects(plan.keyBed), qPrintable(what + QStringLiteral(" on the keys")));
        for (const PrintedLabel &other : plan.labels)
            QVERIFY2(&other == &label || !label.box.intersects(other.box), qPrintable(what + QStringLiteral(" on ") + other.text));

        // Below or beside its own control, centred on it and near it.
        const QRectF r = PictureRect(l, *c);
        qreal gap = 0;
        // Below means centred horizontally, with the gap running from the control's bottom to the
        // label's top; Right and Left mean centred vertically, with the gap measured to the near
        // edge.
        switch (label.side) {
        case LabelSide::Below:
            QVERIFY2(qAbs(label.box.center().x() - r.center().x()) <= 1, qPrintable(what));
            gap = label.box.top() - r.bottom();
            break;
        case LabelSide::Right:
            QVERIFY2(qAbs(label.box.center().y() - r.center().y()) <= 1, qPrintable(what));
            gap = label.box.left() - r.right();
            break;
        case LabelSide::Left:
            QVERIFY2(qAbs(label.box.center().y() - r.center().y()) <= 1, qPrintable(what));
            gap = r.left() - label.box.right();
            break;
        }
        // The gap must not be negative and may not exceed the control's larger side: a 40 x 20
        // control allows up to 40.
        QVERIFY2(gap >= 0 && gap <= qMax(r.width(), r.height()), qPrintable(what + QStringLiteral(" gap %1").arg(gap)));

        // One place and one size for every label of a kind.
        const PrintedLabel *first = firstOfKind.emplace(label.kind, &label).first->second;
        // emplace leaves an existing entry in place and returns it, so first is the earliest label
        // of this kind; the current label must share its side and its pixel size.
        QVERIFY2(first->side == label.side, qPrintable(what + QStringLiteral(" not where ") + first->text + QStringLiteral(" is")));
        QCOMPARE(label.pixelSize, first->pixelSize);

        // The picture prints it there.
        QVERIFY2(pixelsLike(picture, label.box, QColor(0xd8, 0xda, 0xde)) >= 4, qPrintable(what + QStringLiteral(" not drawn")));
    }
}

void TestArtwork::namePlateAndFrameKeepClear_data()
{
    addModelRows();
}

void TestArtwork::namePlateAndFrameKeepClear()
{
    QFETCH(QString, model);
    const ModelInfo *m = FindModel(QLatin1String(model.toLatin1()));
    QVERIFY(m);
    const pe_layout::ModelLayout &l = *m->layout;
    const PicturePlan plan = PlanPicture(*m);
    // The picture rectangle in its own coordinates, starting at 0,0.
    const QRectF picture(0, 0, l.backgroundWidth, l.backgroundHeight);

    // The print area lies inside the plate's outline and above the trim line.
    QVERIFY(plan.printArea.left() > kPlateInset + 1 && plan.printArea.top() > kPlateInset + 1);
    // The comparisons are strict, so an edge that exactly touches the inset or trim limit fails.
    QVERIFY(plan.printArea.right() < picture.right() - kPlateInset - 1);
    QVERIFY(plan.printArea.bottom() < picture.bottom() - kTrimLineRise);

    // A null name plate means the planner found no room for the name.
    QVERIFY2(!plan.namePlate.isNull(), "no room for the name");
    QVERIFY2(plan.printArea.contains(plan.namePlate), qPrintable(describe(plan.namePlate)));
    for (const pe_layout::ControlRect &c : l)
        QVERIFY2(!plan.namePlate.intersects(PictureRect(l, c)), c.objectName);
    QVERIFY(plan.keyBed.isNull() || !plan.namePlate.intersects(plan.keyBed));
    for (const PrintedLabel &label : plan.labels)
        QVERIFY2(!plan.namePlate.intersects(label.box), qPrintable(label.text));
    const QImage img = RenderBackground(*m).convertToFormat(QImage::Format_RGB32);
    // More than 50 pixels in the model's accent colour must appear inside the plate.
    QVERIFY2(pixelsLike(img, plan.namePlate, QColor(m->accent)) > 50, "name not drawn in its place");

    // Neither the trim line nor the key bed runs under a control or a widget.
    for (const pe_layout::ControlRect &c : l) {
        const QRectF r = PictureRect(l, c);
        for (const QRectF &stretch : plan.trimLine)
            QVERIFY2(!stretch.intersects(r), c.objectName);
        // The key bed may lie only under keys, and it must contain every key.
        if (c.kind != ControlKind::Key && !plan.keyBed.isNull())
            QVERIFY2(!plan.keyBed.intersects(r), c.objectName);
        if (c.kind == ControlKind::Key)
            QVERIFY2(plan.keyBed.contains(r), c.objectName);
    }
    for (const QRectF &stretch : plan.trimLine) {
        // Each trim-line stretch lies inside the picture and off the key bed.
        QVERIFY(picture.contains(stretch));
        QVERIFY(plan.keyBed.isNull() || !stretch.intersects(plan.keyBed));
    }
}

void TestArtwork::printedNamesFollowThePanel_data()
{
    // Names as the editing panel titles the control's page.
    QTest::addColumn<QString>("model");
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("gormax Octave-") << "gormax" << ControlKind::ModKey << 0 << "OCT-";
    QTest::newRow("gormax Octave+") << "gormax" << ControlKind::ModKey << 1 << "OCT+";
    QTest::newRow("gormax bank") << "gormax" << ControlKind::SceneButton << 0 << "BANK";
    QTest::newRow("vintor Slider 1") << "vintor" << ControlKind::Slider << 0 << "S1";
    QTest::newRow("vintor Slider 9") << "vintor" << ControlKind::Slider << 8 << "S9";
    QTest::newRow("ombrel Knob") << "ombrel" << ControlKind::Knob << 0 << "KNOB";
    QTest::newRow("harvin Button 1") << "harvin" << ControlKind::Button << 0 << "B1";
    QTest::newRow("harvin Mod Trigger 4") << "harvin" << ControlKind::ModTrigger << 3 << "M4";
    QTest::newRow("brelva Transport-REW") << "brelva" << ControlKind::Transport << 2 << "REW";
    QTest::newRow("calvex Button 8") << "calvex" << ControlKind::Button << 7 << "B8";
    QTest::newRow("pelmor Pad 12") << "pelmor" << ControlKind::Pad << 11 << "PAD 12";
}

void TestArtwork::printedNamesFollowThePanel()
{
    QFETCH(QString, model);
    QFETCH(ControlKind, kind);
    QFETCH(int, index);
    QFETCH(QString, name);
    const ModelInfo *m = FindModel(QLatin1String(model.toLatin1()));
    QVERIFY(m);
    QStringList printed;
    for (const PrintedLabel &label : PlanPicture(*m).labels)
        if (label.kind == kind && label.index == index)
            printed << label.text;
    // Exactly one label with that text: no label, or a second one for the same control, fails.
    QCOMPARE(printed, QStringList{name});
}

void TestArtwork::planIgnoresTableOrder_data()
{
    addModelRows();
}

void TestArtwork::planIgnoresTableOrder()
{
    QFETCH(QString, model);
    const ModelInfo *m = FindModel(QLatin1String(model.toLatin1()));
    QVERIFY(m);
    // The controls are copied in reverse order; the copied layout's controls pointer refers into
    // this vector, which outlives both plans.
    std::vector<pe_layout::ControlRect> reversed(m->layout->begin(), m->layout->end());
    std::reverse(reversed.begin(), reversed.end());
    pe_layout::ModelLayout layout = *m->layout;
    layout.controls = reversed.data();
    // A copy of the model that points at the reversed layout; everything else stays the same.
    ModelInfo shuffled = *m;
    shuffled.layout = &layout;

    const PicturePlan a = PlanPicture(*m);
    const PicturePlan b = PlanPicture(shuffled);
    QCOMPARE(b.labels.size(), a.labels.size());
    // Labels are compared position by position, so the plan must also list them in the same order.
    for (std::size_t i = 0; i < a.labels.size(); ++i) {
        QCOMPARE(b.labels[i].text, a.labels[i].text);
        QCOMPARE(b.labels[i].box, a.labels[i].box);
    }
    QCOMPARE(b.namePlate, a.namePlate);
    QCOMPARE(b.keyBed, a.keyBed);
    // Only the number of trim-line stretches is compared, not their rectangles.
    QCOMPARE(b.trimLine.size(), a.trimLine.size());
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
