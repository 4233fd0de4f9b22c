/*
 * Finds the scene a window shows; a window that is not a SceneHost shows scene 0.
 */
#include "kit/Scenes.h"

#include <QObject>

namespace kit {

int CurrentSceneOf(const QObject* owner)
{
    const auto* host = dynamic_cast<const SceneHost*>(owner);
    return host ? host->CurrentScene() : 0;
}

} // namespace kit
