// Every picture, icon and user guide the application reads from its
// directory, with what to draw there and at which size. The generator writes
// exactly this list and the artwork test checks exactly this list.
#pragma once

#include "ModelCatalog.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace artgen {

enum class FileKind { Ico, Jpeg, Png, Pdf };

enum class Art {
    AppIcon,        // the batch-edit tools' icon at the top of image/
    ModelIcon,      // a model window's icon
    Background,     // the controller's body with every control in place
    BackgroundMini, // the same, shrunk for small screens
    About,
    Skin,           // one state of a control button's border image
    SceneButton,    // one colour of a scene or bank selector
    DownArrow,
    Guide,
};

enum SkinState { kNormal = 0, kHover = 1, kPressed = 2 };

struct ArtworkFile {
    QString path;       // relative to the application directory
    FileKind kind;
    Art art;
    QString model;      // model key of ModelCatalog
    QString stem;       // skin word, scene colour or guide title
    int state = 0;      // SkinState, or the scene number of a scene picture
    QSize size;         // the size the application shows it at
    pe_layout::ControlKind controlKind = pe_layout::ControlKind::Panel;
    int controlIndex = 0;
};

namespace detail {

// The folders a model's window reads its icon, background and About picture
// from; a second spelling of a folder is read only for what is listed.
struct FolderRow {
    const char *model;
    const char *folder;
    const char *icon; // nullptr when this spelling holds no icon
    bool background;
    bool about;
};

inline constexpr FolderRow kFolders[] = {
    {"quorin", "quorin", "24x24.ico", true, true},
    {"velnic", "velnic", "32x32.ico", true, true},
    {"brelva", "brelva", "32x32.ico", true, true},
    {"calvex", "calvex", "32x32.ico", true, true},
    {"fennix", "fennix", "32x32.ico", true, true},
    {"ombrel", "ombrel", "32x32.ico", true, true},
    {"harvin", "Harvin", "32x32.ico", true, true},
    {"harvin", "harvin", nullptr, true, false},   // the model picker's spelling
    {"pelmor", "Pelmor", "32x32.ico", true, true},
    {"pelmor", "pelmor", nullptr, true, false},   // the picker's and scene button's spelling
    {"ruskel", "ruskel", "32x32.ico", true, true},
    {"nadrix", "nadrix", "32x32.ico", true, true},
    {"gormax", "gormax", "32x32.ico", true, true},
    {"vintor", "vintor", "32x32.ico", true, true},
};

// Control buttons drawn from border images: three files per word
// (_normal, _hover, _pressed), sized like the control that wears them.
struct SkinRow {
    const char *model;
    const char *folder;
    const char *stem;
    pe_layout::ControlKind kind;
    int index;
};

using K = pe_layout::ControlKind;

inline constexpr SkinRow kSkins[] = {
    {"quorin", "quorin", "knob", K::Knob, 0},
    {"brelva", "brelva", "pad", K::Pad, 0},
    {"brelva", "brelva", "knob", K::Knob, 0},
    {"brelva", "brelva", "slider", K::Slider, 0},
    {"brelva", "brelva", "transportkey", K::Transport, 0},
    {"calvex", "calvex", "pad", K::Pad, 0},
    {"calvex", "calvex", "button", K::Button, 0},
    {"calvex", "calvex", "transportkey", K::Transport, 0},
    {"fennix", "fennix", "knob", K::Knob, 0},
    {"fennix", "fennix", "slider", K::Slider, 0},
    {"fennix", "fennix", "pad", K::Pad, 0},
    {"fennix", "fennix", "play", K::Button, 0},
    {"fennix", "fennix", "rec", K::Button, 1},
    {"fennix", "fennix", "right", K::Button, 2},
    {"fennix", "fennix", "stop", K::Button, 3},
    {"fennix", "fennix", "shifp", K::Button, 4},
    {"fennix", "fennix", "pitch", K::Pitch, 0},
    {"fennix", "fennix", "mod", K::Mod, 0},
    {"fennix", "fennix", "sustainpedal", K::SustainPedal, 0},
    {"fennix", "fennix", "calibration", K::Calibration, 0},
    {"ruskel", "ruskel", "knob", K::Knob, 0},
    {"ruskel", "ruskel", "pad", K::Pad, 0},
    {"ruskel", "ruskel", "pitch", K::Pitch, 0},
    {"ruskel", "ruskel", "mod", K::Mod, 0},
    {"ruskel", "ruskel", "sustainpedal", K::SustainPedal, 0},
    {"ruskel", "ruskel", "calibration", K::Calibration, 0},
    {"ruskel", "ruskel", "play", K::Button, 0},
    {"ruskel", "ruskel", "rec", K::Button, 1},
    {"ruskel", "ruskel", "right", K::Button, 2},
    {"ruskel", "ruskel", "stop", K::Button, 3},
    {"ruskel", "ruskel", "shifp", K::Button, 4},
    {"nadrix", "nadrix", "knob", K::Knob, 0},
    {"nadrix", "nadrix", "slider", K::Slider, 0},
    {"nadrix", "nadrix", "pad", K::Pad, 0},
    {"nadrix", "nadrix", "pitch", K::Pitch, 0},
    {"nadrix", "nadrix", "mod", K::Mod, 0},
    {"nadrix", "nadrix", "sustainpedal", K::SustainPedal, 0},
    {"nadrix", "nadrix", "calibration", K::Calibration, 0},
    {"nadrix", "nadrix", "play", K::Button, 0},
    {"nadrix", "nadrix", "rec", K::Button, 1},
    {"nadrix", "nadrix", "right", K::Button, 2},
    {"nadrix", "nadrix", "stop", K::Button, 3},
    {"nadrix", "nadrix", "shifp", K::Button, 4},
    {"gormax", "gormax", "knob", K::Knob, 0},
    {"gormax", "gormax", "slider", K::Slider, 0},
    {"gormax", "gormax", "pad", K::Pad, 0},
    {"gormax", "gormax", "modkey", K::ModKey, 0},
    {"gormax", "gormax", "pitch", K::Pitch, 0},
    {"gormax", "gormax", "mod", K::Mod, 0},
    {"gormax", "gormax", "sustainpedal", K::SustainPedal, 0},
    {"gormax", "gormax", "calibration", K::Calibration, 0},
    {"vintor", "vintor", "BANK_L", K::Button, 0},
    {"vintor", "vintor", "BANK_R", K::Button, 1},
    {"vintor", "vintor", "MUTE", K::Button, 2},
    {"vintor", "vintor", "SOLO", K::Button, 10},
    {"vintor", "vintor", "REC_ARM", K::Button, 18},
    {"vintor", "vintor", "knob", K::Knob, 0},
    {"vintor", "Vintor", "slider", K::Slider, 1}, // the slider skins live in the capitalised folder
};

// Scene and bank selectors paint one picture per state, named by colour.
struct SceneRow {
    const char *model;
    const char *folder;
    const char *prefix;
    pe_layout::ControlKind kind;
    int states;
};

inline constexpr SceneRow kScenes[] = {
    {"quorin", "quorin", "padbank_", K::PadBank, 3},
    {"velnic", "velnic", "bank_", K::SceneButton, 4},
    {"harvin", "Harvin", "bank_", K::SceneButton, 4},
    {"pelmor", "pelmor", "bank_", K::SceneButton, 4},
    {"gormax", "gormax", "bank_", K::SceneButton, 2},
};

inline constexpr const char *kSceneColours[] = {"green", "red", "blue", "yellow"};

inline constexpr const char *kSkinStateSuffix[] = {"_normal.png", "_hover.png", "_pressed.png"};

inline QSize controlSize(const pe_layout::ModelLayout &layout, pe_layout::ControlKind kind, int index)
{
    const pe_layout::ControlRect *r = layout.find(kind, index);
    return r ? QSize(r->w, r->h) : QSize();
}

} // namespace detail

inline constexpr QSize kAboutSize{500, 274};
inline constexpr QSize kDownArrowSize{10, 10};
// Small screens show the Quorin window at five sixths of its size.
inline QSize miniSize(QSize full) { return QSize(full.width() * 5 / 6, full.height() * 5 / 6); }

inline std::vector<ArtworkFile> ArtworkFiles()
{
    using namespace detail;
    std::vector<ArtworkFile> files;
    auto add = [&files](QString path, FileKind kind, Art art, QString model, QSize size) -> ArtworkFile & {
        ArtworkFile f;
        f.path = std::move(path);
        f.kind = kind;
        f.art = art;
        f.model = std::move(model);
        f.size = size;
        files.push_back(f);
        return files.back();
    };

    add(QStringLiteral("image/24x24.ico"), FileKind::Ico, Art::AppIcon, QString(), QSize(24, 24));
    add(QStringLiteral("image/quorin/down_arrow.png"), FileKind::Png, Art::DownArrow, QStringLiteral("quorin"), kDownArrowSize);

    for (const FolderRow &row : kFolders) {
        const ModelInfo *m = FindModel(QLatin1String(row.model));
        const QString dir = QStringLiteral("image/%1/").arg(QLatin1String(row.folder));
        const QSize bk(m->layout->backgroundWidth, m->layout->backgroundHeight);
        if (row.icon) {
            const int side = QLatin1String(row.icon).startsWith(QLatin1String("24")) ? 24 : 32;
            add(dir + QLatin1String(row.icon), FileKind::Ico, Art::ModelIcon, m->key, QSize(side, side));
        }
        if (row.background)
            add(dir + QStringLiteral("bk.jpg"), FileKind::Jpeg, Art::Background, m->key, bk);
        if (row.about)
            add(dir + QStringLiteral("about.jpg"), FileKind::Jpeg, Art::About, m->key, kAboutSize);
        if (m->key == QLatin1String("quorin") && row.background)
            add(dir + QStringLiteral("bk_mini.jpg"), FileKind::Jpeg, Art::BackgroundMini, m->key, miniSize(bk));
    }

    for (const SkinRow &row : kSkins) {
        const ModelInfo *m = FindModel(QLatin1String(row.model));
        for (int state = kNormal; state <= kPressed; ++state) {
            ArtworkFile &f = add(QStringLiteral("image/%1/%2%3").arg(QLatin1String(row.folder), QLatin1String(row.stem),
                                                                     QLatin1String(kSkinStateSuffix[state])),
                                 FileKind::Png, Art::Skin, m->key, controlSize(*m->layout, row.kind, row.index));
            f.stem = QLatin1String(row.stem);
            f.state = state;
            f.controlKind = row.kind;
            f.controlIndex = row.index;
        }
    }

    for (const SceneRow &row : kScenes) {
        const ModelInfo *m = FindModel(QLatin1String(row.model));
        for (int state = 0; state < row.states; ++state) {
            ArtworkFile &f = add(QStringLiteral("image/%1/%2%3.png").arg(QLatin1String(row.folder), QLatin1String(row.prefix),
                                                                         QLatin1String(kSceneColours[state])),
                                 FileKind::Png, Art::SceneButton, m->key, controlSize(*m->layout, row.kind, 0));
            f.stem = QLatin1String(kSceneColours[state]);
            f.state = state;
            f.controlKind = row.kind;
        }
    }

    for (const GuideInfo &g : Guides()) {
        ArtworkFile &f = add(QLatin1String(g.file), FileKind::Pdf, Art::Guide, QLatin1String(g.model), QSize());
        f.stem = QLatin1String(g.title);
    }
    return files;
}

} // namespace artgen
