// Drawing of every picture: the controller bodies from their layout tables,
// the control button skins in their three states, scene pictures, icons and
// the About pictures. One visual language for all models.
#pragma once

#include "ArtworkList.h"

#include <QImage>

#include <vector>

namespace artgen {

// The picture an entry of ArtworkFiles() stands for; a null image for guides.
QImage RenderArtwork(const ArtworkFile &file);

QImage RenderBackground(const ModelInfo &model);
// The fallback controller picture compiled into the application.
QImage RenderEmbeddedBackground();

// All pictures of one model on one page, each captioned with its file name.
QImage RenderContactSheet(const ModelInfo &model, const std::vector<ArtworkFile> &files);

} // namespace artgen
