// Draws every picture, icon and user guide the editor reads at run time into
// the application directory, or a contact sheet per model for reviewers.
#include "ArtworkList.h"
#include "Guides.h"
#include "Painter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

// Encodes through QSaveFile, so the target file is replaced only when both encoding and commit
// succeed; on any failure it sets *error and returns false, and an existing file at path is left
// as it was.
bool writeImage(const QImage &image, const QString &path, const char *format, QString *error)
{
    // mkpath also succeeds when the folder already exists, so only a real failure to create it
    // stops here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    // The quality setting applies to JPEG only; PNG and ICO keep the writer's defaults.
    if (qstrcmp(format, "jpg") == 0)
        writer.setQuality(92);
    // JPEG has no alpha channel and the ICO writer wants 32-bit ARGB.
    const QImage out = qstrcmp(format, "jpg") == 0 ? image.convertToFormat(QImage::Format_RGB32)
                                                   : image.convertToFormat(QImage::Format_ARGB32);
    if (!writer.write(out)) {
        *error = QStringLiteral("cannot encode %1: %2").arg(path, writer.errorString());
        return false;
    }
    // Nothing reaches path before commit; each earlier return drops the temporary file instead.
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Gives the QImageWriter format name for a file kind; Pdf yields the empty string.
const char *formatOf(artgen::FileKind kind)
{
    switch (kind) {
    case artgen::FileKind::Ico: return "ico";
    case artgen::FileKind::Jpeg: return "jpg";
    case artgen::FileKind::Png: return "png";
    case artgen::FileKind::Pdf: break;
    }
    return "";
}

// Prints the message to stderr with the tool name in front and returns 1, so each caller in main
// can return it directly as the exit status.
int fail(const QString &message)
{
    std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
    return 1;
}

} // namespace

// Contact sheets come first, then every artwork under --out, then the embedded background; the
// first failure ends the run with status 1.
int main(int argc, char *argv[])
{
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this object is built, and the renderers' font and
    // painting work needs the object to exist.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("artgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the editor's pictures, icons and user guides."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Application directory to fill."), QStringLiteral("dir"));
    const QCommandLineOption guidesOption(QStringLiteral("guides"), QStringLiteral("Folder of the user-guide texts."), QStringLiteral("dir"));
    const QCommandLineOption resourcesOption(QStringLiteral("resources"), QStringLiteral("Folder for the pictures compiled into the program."), QStringLiteral("dir"));
    const QCommandLineOption sheetOption(QStringLiteral("contact-sheet"), QStringLiteral("Write one PNG per model with all its pictures."), QStringLiteral("dir"));
    parser.addOptions({outOption, guidesOption, resourcesOption, sheetOption});
    parser.process(app);

    // Fetched once and shared by the contact sheets and the output loop.
    const std::vector<artgen::ArtworkFile> files = artgen::ArtworkFiles();
    QString error;

    if (parser.isSet(sheetOption)) {
        const QString dir = parser.value(sheetOption);
        for (const artgen::ModelInfo &m : artgen::Models()) {
            const QString path = QDir(dir).filePath(QStringLiteral("%1-contact-sheet.png").arg(m.key));
            if (!writeImage(artgen::RenderContactSheet(m, files), path, "png", &error))
                return fail(error);
        }
        // With only --contact-sheet given, the run ends here successfully; with --out as well, it
        // goes on to fill the application directory.
        if (!parser.isSet(outOption))
            return 0;
    }

    if (!parser.isSet(outOption))
        return fail(QStringLiteral("nothing to do: give --out or --contact-sheet"));
    const QDir out(parser.value(outOption));
    const QString guidesDir = parser.value(guidesOption);

    for (const artgen::ArtworkFile &f : files) {
        const QString path = out.filePath(f.path);
        // Guide entries are not rendered; the guide whose file name equals the entry's path goes
        // to WriteGuide, and an entry with no matching guide writes nothing.
        if (f.art == artgen::Art::Guide) {
            // --guides is checked only when the list reaches a guide entry.
            if (guidesDir.isEmpty())
                return fail(QStringLiteral("--guides is needed to write %1").arg(f.path));
            for (const artgen::GuideInfo &g : artgen::Guides())
                if (f.path == QLatin1String(g.file) && !artgen::WriteGuide(g, guidesDir, path, &error))
                    return fail(error);
            continue;
        }
        if (!writeImage(artgen::RenderArtwork(f), path, formatOf(f.kind), &error))
            return fail(error);
    }

    // This point is reached only when --out was given. For example, --resources res writes
    // res/images/bk.jpg.
    if (parser.isSet(resourcesOption)) {
        const QString path = QDir(parser.value(resourcesOption)).filePath(QStringLiteral("images/bk.jpg"));
        if (!writeImage(artgen::RenderEmbeddedBackground(), path, "jpg", &error))
            return fail(error);
    }
    return 0;
}
