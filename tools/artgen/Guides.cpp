/*
 * Builds a model's user guide from two texts, the model's own file and the shared common.md, and
 * prints it as an A4 PDF. GuideHtml reads both texts and takes the leading fact lines off the
 * model text with takeFacts. It then keeps or drops conditional blocks by those facts, fills each
 * {KEY} placeholder and turns the small line markup into HTML with toHtml. WriteGuide lays that
 * HTML out in a QTextDocument, registers the controller picture under the URL that toHtml's image
 * tag uses, and prints through QPdfWriter into a QSaveFile, which replaces the target only on
 * commit.
 */
#include "Guides.h"

#include "Painter.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>

namespace artgen {

namespace {

// toHtml's image tag and the resource WriteGuide adds must use this same URL, or the document
// finds no image under it.
const QString kPictureUrl = QStringLiteral("artgen://controller");

// Reads the whole file as UTF-8 into *text. On failure it leaves *text alone, fills *error when it
// is non-null and returns false. Text mode turns CRLF line ends into \n, which the separator
// search and line splitting below rely on.
bool readText(const QString &path, QString *text, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    *text = in.readAll();
    return true;
}

// A model text starts with "key: value" lines up to a line "---".
QHash<QString, QString> takeFacts(QString *text)
{
    QHash<QString, QString> facts;
    // The separator must be a whole line with a line break before it, so a text whose very first
    // line is "---" has no facts. Without a separator the text stays unchanged and no facts come
    // back; GuideHtml then reports the missing name line.
    const int end = text->indexOf(QStringLiteral("\n---\n"));
    if (end < 0)
        return facts;
    const QStringList lines = text->left(end).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Only the first colon splits, so a value may contain colons. Lines with no colon, or with
        // one in the first place, are skipped, and a repeated key keeps its last value.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            facts.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    *text = text->mid(end + 5);
    // By now *text holds only what follows the separator; end + 5 skipped the five characters of
    // "\n---\n".
    return facts;
}

// Keeps "[name]" ... "[/name]" blocks whose fact is "yes" and drops the rest.
QString applyConditions(const QString &text, const QHash<QString, QString> &facts)
{
    // Group 1 is an optional "!" that inverts the test, and group 2 is the lower-case name, which
    // the close tag must repeat through \2. The lazy body stops at the first matching close tag,
    // and DotMatchesEverything lets it span lines. A tag without its trailing newline stays plain
    // text.
    static const QRegularExpression block(QStringLiteral("\\[(!?)([a-z]+)\\]\\n(.*?)\\[/\\2\\]\\n"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QString out;
    int pos = 0;
    auto it = block.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Text between blocks is copied unchanged.
        out += text.mid(pos, m.capturedStart() - pos);
        const bool wanted = facts.value(m.captured(2)) == QLatin1String("yes");
        // The test is wanted XOR negated. With "usb: yes", a "[usb]" block is kept and a "[!usb]"
        // block is dropped. Any other value, or no such fact, counts as no.
        if (wanted != (m.captured(1) == QLatin1String("!")))
            out += m.captured(3);
        pos = m.capturedEnd();
    }
    // Whatever follows the last block.
    out += text.mid(pos);
    return out;
}

// Escapes first, so the text cannot form HTML tags of its own. Escaping leaves * and ` alone, so
// the patterns still find them. Lazy matching pairs markers left to right: "**a** and **b**" gives
// two bold runs, and an unpaired marker stays literal.
QString inlineMarkup(const QString &line)
{
    QString html = line.toHtmlEscaped();
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    html.replace(bold, QStringLiteral("<b>\\1</b>"));
    static const QRegularExpression quote(QStringLiteral("`(.+?)`"));
    html.replace(quote, QStringLiteral("<i>\\1</i>"));
    return html;
}

// The small markup of the guide texts: headings, bullet lists, paragraphs
// separated by blank lines and a line "[picture]" for the controller.
QString toHtml(const QString &text, bool hasPicture)
{
    // A line such as "3. Connect" starts an ordered item. The number itself is dropped and the
    // list renumbers from 1.
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.\\s+"));
    QString html;
    QString paragraph;
    QString openList; // "ul", "ol" or empty
    auto flush = [&]() {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>\n").arg(inlineMarkup(paragraph.trimmed()));
        paragraph.clear();
    };
    auto closeList = [&]() {
        if (!openList.isEmpty())
            html += QStringLiteral("</%1>\n").arg(openList);
        openList.clear();
    };
    // Consecutive items of one type share one list. Switching between "- " and numbered lines
    // closes the open list and opens the other type.
    auto listItem = [&](const QString &type, const QString &item) {
        flush();
        if (openList != type) {
            closeList();
            html += QStringLiteral("<%1>\n").arg(type);
            openList = type;
        }
        html += QStringLiteral("<li>%1</li>\n").arg(inlineMarkup(item));
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        // Lines are trimmed, so indentation never makes a list or a continuation. Headings need
        // the space after the hashes, so "#tag" becomes paragraph text.
        const QString line = raw.trimmed();
        const QRegularExpressionMatch number = numbered.match(line);
        // A blank line ends both the paragraph and any open list.
        if (line.isEmpty()) {
            flush();
            closeList();
        } else if (line.startsWith(QLatin1String("### "))) {
            flush();
            closeList();
            html += QStringLiteral("<h3>%1</h3>\n").arg(inlineMarkup(line.mid(4)));
        } else if (line.startsWith(QLatin1String("## "))) {
            flush();
            closeList();
            html += QStringLiteral("<h2>%1</h2>\n").arg(inlineMarkup(line.mid(3)));
        } else if (line.startsWith(QLatin1String("# "))) {
            flush();
            closeList();
            html += QStringLiteral("<h1>%1</h1>\n").arg(inlineMarkup(line.mid(2)));
        } else if (line.startsWith(QLatin1String("- "))) {
            listItem(QStringLiteral("ul"), line.mid(2));
        } else if (number.hasMatch()) {
            listItem(QStringLiteral("ol"), line.mid(number.capturedLength()));
        } else if (line == QLatin1String("[picture]")) {
            flush();
            closeList();
            // Without a picture model the "[picture]" line vanishes, but it still ends the
            // paragraph and the list.
            if (hasPicture)
                html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"480\"></p>\n").arg(kPictureUrl);
        } else if (!openList.isEmpty()) {
            // A continuation line of the last list item.
            html.insert(html.lastIndexOf(QLatin1String("</li>")), QLatin1Char(' ') + inlineMarkup(line));
        } else {
            // Paragraph lines are joined with single spaces; flush trims the last one.
            paragraph += line + QLatin1Char(' ');
        }
    }
    // Closes whatever is still open at the end of the text.
    flush();
    closeList();
    return html;
}

} // namespace

// Model text comes first and common text follows. Conditions run on the joined text, so blocks in
// common.md are decided by the model's facts.
QString GuideHtml(const GuideInfo &guide, const QString &guidesDir, QString *error)
{
    QString modelText;
    QString commonText;
    // Short-circuit: when the model text fails, common.md is not read, and the error names the
    // file that failed.
    if (!readText(QStringLiteral("%1/%2.md").arg(guidesDir, QLatin1String(guide.model)), &modelText, error)
        || !readText(QStringLiteral("%1/common.md").arg(guidesDir), &commonText, error))
        return QString();
    QHash<QString, QString> facts = takeFacts(&modelText);
    // name and ext are the only required facts.
    if (!facts.contains(QStringLiteral("name")) || !facts.contains(QStringLiteral("ext"))) {
        if (error)
            *error = QStringLiteral("%1.md lacks its name or ext line").arg(QLatin1String(guide.model));
        return QString();
    }
    QString text = applyConditions(modelText + QLatin1Char('\n') + commonText, facts);
    // Placeholders are the upper-cased key in braces, so "name: Brelva" fills every {NAME}.
    // Filling happens before toHtml, so values are HTML-escaped with the rest; a placeholder
    // without a fact stays literal.
    for (auto it = facts.constBegin(); it != facts.constEnd(); ++it)
        text.replace(QStringLiteral("{%1}").arg(it.key().toUpper()), it.value());
    // Only whether pictureModel is set matters here; WriteGuide checks whether FindModel knows it.
    const QString body = toHtml(text, guide.pictureModel != nullptr);
    return QStringLiteral("<html><head><style>"
                          "h1 { font-size: 22pt; color: #1d3f66; }"
                          "h2 { font-size: 15pt; color: #1d3f66; margin-top: 14px; }"
                          "h3 { font-size: 12pt; color: #333333; }"
                          "p, li { font-size: 10.5pt; }"
                          "</style></head><body>%1</body></html>")
        .arg(body);
}

bool WriteGuide(const GuideInfo &guide, const QString &guidesDir, const QString &pdfPath, QString *error)
{
    const QString html = GuideHtml(guide, guidesDir, error);
    // An empty result means GuideHtml failed and has already filled error.
    if (html.isEmpty())
        return false;
    QTextDocument doc;
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(10.5);
    doc.setDefaultFont(font);
    if (guide.pictureModel) {
        // If pictureModel names no known model, no resource is added while the HTML still carries
        // the image tag.
        if (const ModelInfo *m = FindModel(QLatin1String(guide.pictureModel)))
            doc.addResource(QTextDocument::ImageResource, QUrl(kPictureUrl), RenderBackground(*m));
    }
    // The picture is registered before setHtml, so the image tag resolves to it when the document
    // lays out.
    doc.setHtml(html);

    // QSaveFile writes elsewhere and replaces pdfPath only on commit.
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(pdfPath, file.errorString());
        return false;
    }
    {
        // The writer lives in its own scope, so its use of the file ends before commit.
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromLatin1(guide.title) + QStringLiteral(" User Guide"));
        writer.setCreator(QStringLiteral("Preset Editor"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        // At 144 dots per inch, A4 with 18 mm margins leaves a text area of 174 by 261 mm.
        writer.setResolution(144);
        // print paginates the document over as many A4 pages as it needs.
        doc.print(&writer);
    }
    // If commit fails, the file already at pdfPath, if any, stays as it was.
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(pdfPath, file.errorString());
        return false;
    }
    return true;
}

} // namespace artgen
