// The twelve controller models as the artwork sees them: layout table, name
// printed on the body and colours; and the user guides of the device table.
#pragma once

#include "brelva/brelva_layout.h"
#include "calvex/calvex_layout.h"
#include "fennix/fennix_layout.h"
#include "gormax/gormax_layout.h"
#include "harvin/harvin_layout.h"
#include "nadrix/nadrix_layout.h"
#include "ombrel/ombrel_layout.h"
#include "pelmor/pelmor_layout.h"
#include "quorin/quorin_layout.h"
#include "ruskel/ruskel_layout.h"
#include "velnic/velnic_layout.h"
#include "vintor/vintor_layout.h"

#include <QLatin1String>
#include <QRgb>

namespace artgen {

struct ModelInfo {
    QLatin1String key;        // lower-case model word, as in the layout namespace
    const char *printedName;  // the name printed on the controller
    const pe_layout::ModelLayout *layout;
    QRgb body;                // main colour of the housing
    QRgb accent;              // trim, lit pads and the name plate
};

inline const ModelInfo (&Models())[12]
{
    static const ModelInfo models[12] = {
        {QLatin1String("quorin"), "QUORIN", &pe_layout::quorin::kLayout, 0xff26282c, 0xffe0492f},
        {QLatin1String("velnic"), "SORBEL", &pe_layout::velnic::kLayout, 0xff2b2f36, 0xff3fb6e8},
        {QLatin1String("brelva"), "BRELVA", &pe_layout::brelva::kLayout, 0xff24262a, 0xfff2a13a},
        {QLatin1String("calvex"), "CALVEX", &pe_layout::calvex::kLayout, 0xff202226, 0xff8bd14c},
        {QLatin1String("fennix"), "FENNIX", &pe_layout::fennix::kLayout, 0xff30333a, 0xffe84f8a},
        {QLatin1String("ombrel"), "OMBREL", &pe_layout::ombrel::kLayout, 0xff2d2a28, 0xffd9b35b},
        {QLatin1String("harvin"), "HARVIN", &pe_layout::harvin::kLayout, 0xff25282d, 0xff5fc7b8},
        {QLatin1String("pelmor"), "PELMOR", &pe_layout::pelmor::kLayout, 0xff2a2d31, 0xffa678e6},
        {QLatin1String("ruskel"), "RUSKEL", &pe_layout::ruskel::kLayout, 0xff2e3035, 0xffef7d31},
        {QLatin1String("nadrix"), "NADRIX", &pe_layout::nadrix::kLayout, 0xff282a30, 0xff4f8fe8},
        {QLatin1String("gormax"), "GORMAX", &pe_layout::gormax::kLayout, 0xff2a2c2f, 0xffe8d24f},
        {QLatin1String("vintor"), "VINTOR", &pe_layout::vintor::kLayout, 0xff222428, 0xffe2574c},
    };
    return models;
}

inline const ModelInfo *FindModel(QLatin1String key)
{
    for (const ModelInfo &m : Models())
        if (m.key == key)
            return &m;
    return nullptr;
}

// One user guide per row of the default device table. `model` names the
// guide text in docs/guides and, through FindModel, the controller picture;
// models without an editor of their own have no picture.
struct GuideInfo {
    const char *file;
    const char *model;
    const char *title;
    const char *pictureModel; // nullptr: no controller picture
};

inline const GuideInfo (&Guides())[14]
{
    static const GuideInfo guides[14] = {
        {"QUORINEditor-UserGuide-v1.0.pdf", "quorin", "Quorin Editor", "quorin"},
        {"SorbelEditor-UserGuide.pdf", "sorbel", "Sorbel Editor", "velnic"},
        {"BrelvaEditor-UserGuide.pdf", "brelva", "Brelva Editor", "brelva"},
        {"CalvexEditor-UserGuide.pdf", "calvex", "Calvex Editor", "calvex"},
        {"ZelvarEditor-UserGuide.pdf", "zelvar", "Zelvar Editor", "fennix"},
        {"FennixEditor-UserGuide.pdf", "fennix", "Fennix Editor", "fennix"},
        {"OmbrelEditor-UserGuide.pdf", "ombrel", "Ombrel Editor", "ombrel"},
        {"HarvinEditor-UserGuide.pdf", "harvin", "Harvin Editor", "harvin"},
        {"PelmorEditor-UserGuide.pdf", "pelmor", "Pelmor Editor", "pelmor"},
        {"RuskelEditor-UserGuide.pdf", "ruskel", "Ruskel Editor", "ruskel"},
        {"NadrixEditor-UserGuide.pdf", "nadrix", "Nadrix Editor", "nadrix"},
        {"GormaxEditor-UserGuide.pdf", "gormax", "Gormax Editor", "gormax"},
        {"TarvimoEditor-UserGuide.pdf", "tarvimo", "Tarvimo Editor", nullptr},
        {"VintorEditor-UserGuide.pdf", "vintor", "Vintor Editor", "vintor"},
    };
    return guides;
}

} // namespace artgen
