// User guides: the texts in docs/guides turned into PDF files.
#pragma once

#include "ModelCatalog.h"

#include <QString>

namespace artgen {

// The guide's text as HTML: the model's own chapters followed by the shared
// ones, with the model's facts filled in. Empty when a text is missing.
QString GuideHtml(const GuideInfo &guide, const QString &guidesDir, QString *error);

// Writes the guide as a PDF. Returns false and fills `error` on failure.
bool WriteGuide(const GuideInfo &guide, const QString &guidesDir, const QString &pdfPath, QString *error);

} // namespace artgen
