// Presets made of several scenes (or banks) of which a window shows one at a
// time: the window names its current scene, and record bindings and batch
// runs address records by scene.
#pragma once

#include "kit/RecordButton.h"

#include <cstddef>
#include <functional>

class QObject;

namespace kit {

// A window that shows and edits one scene of its preset at a time.
class SceneHost
{
public:
    virtual ~SceneHost() = default;
    // The scene shown, 0 for the first.
    virtual int CurrentScene() const = 0;
};

// The scene `owner` shows: its CurrentScene() when it is a SceneHost, else 0.
int CurrentSceneOf(const QObject* owner);

// A binding over `count` records in each of `sceneCount` scenes, reached by
// `at(scene, index)`. The scene is the owner's current one, asked at every
// access, so a button bound once follows every scene change. An index or a
// scene outside its range reaches no record.
template <class Record, class Accessor>
RecordBinding MakeSceneBinding(const char* tag, const char* format, int sceneCount, int count, Accessor at)
{
    RecordBinding binding;
    binding.tag = tag;
    binding.format = format;
    binding.recordSize = static_cast<int>(sizeof(Record));
    binding.recordOf = [sceneCount, count, at](const QObject* owner, int index) -> unsigned char* {
        const int scene = CurrentSceneOf(owner);
        if (scene < 0 || scene >= sceneCount || index < 0 || index >= count)
            return nullptr;
        return reinterpret_cast<unsigned char*>(at(scene, index));
    };
    return binding;
}

// Stores `rec` as record `index` of scene `scene` in an array that holds
// `perScene` records per scene, scene after scene; an index outside the scene
// or a scene outside the array stores nothing.
template <class Record, std::size_t N>
void StoreSceneRecord(Record (&records)[N], int scene, int perScene, int index, const Record& rec)
{
    if (scene < 0 || index < 0 || index >= perScene || static_cast<std::size_t>((scene + 1) * perScene) > N)
        return;
    records[scene * perScene + index] = rec;
}

} // namespace kit
