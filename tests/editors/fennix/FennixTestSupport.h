// What the Fennix editor tests share: a private application directory, set up
// before the first window or dialog reads it.
#pragma once

#include "editors/fennix/FennixModel.h"

#include "../EditorTestDir.h"

#include <QDir>
#include <QTemporaryDir>

namespace fennix_test {

using editor_test::AppDir;

using editor_test::AppFile;

} // namespace fennix_test
