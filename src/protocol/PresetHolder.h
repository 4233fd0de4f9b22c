// The two shapes a model's preset takes in memory, each with the whole
// ProtocolHelperBase contract written once: one preset record (`m_preset`) or a
// row of scene records (`m_scene`). A model class derives from one of them and
// only describes its image map, its defaults and its dump.
#pragma once

#include "DumpBuilder.h"
#include "ImageLayout.h"
#include "ProtocolHelperBase.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace holder {

// Every model served here keeps a 51-byte name of which the image carries 50.
constexpr int kNameFieldBytes = 51;
constexpr int kDumpBufferSize = 102400;

// The one shared instance of a model's helper, which the editors reach by name.
template <class Model>
struct Singleton
{
    static Model& GetInstance()
    {
        static Model instance;
        return instance;
    }
};

// One preset record. `Model` supplies kImageLength, kFileBufferSize and the
// static BuildImageMap, ApplyDefaults and WriteDump. The record starts with
// `global`, whose first field is the 51-byte name and which has a `preset` byte.
template <class Model, class Preset>
class SinglePresetHelper : public ProtocolHelperBase, public Singleton<Model>
{
    static_assert(std::is_standard_layout<Preset>::value && std::is_trivially_copyable<Preset>::value,
                  "records are copied byte for byte");
    static_assert(offsetof(Preset, global) == 0, "the name leads the records");

public:
    // The records start zeroed: fields the defaults leave alone read 0 in a new helper.
    SinglePresetHelper() : m_preset() { Reset(); }

    // Bytes the image does not carry (the name's last byte) come back as zero.
    int Parse(const unsigned char* data, int len) override
    {
        if (!data || len < Model::kImageLength)
            return -1;
        std::memset(&m_preset, 0, sizeof m_preset);
        ImageMap().Unpack(data, &m_preset);
        return 0;
    }

    int Serialize(unsigned char* buf, int& len) override
    {
        if (!buf || len < Model::kImageLength)
            return -1;
        ImageMap().Pack(&m_preset, buf);
        len = Model::kImageLength;
        return 0;
    }

    void Reset() override { Model::ApplyDefaults(m_preset); }

    int ReadableSerialize(char* buf, int& len) override
    {
        dump::Buffer<kDumpBufferSize> text;
        Model::WriteDump(text, m_preset);
        return text.CopyOut(buf, len);
    }

    int ToFile(const char* path) override { return WriteImageFile(path, Model::kFileBufferSize); }
    int ToReadableFile(const char* path) override { return WriteDumpFile(path, kDumpBufferSize); }

    QString GetPresetName() override
    {
        return NameFromField(reinterpret_cast<const char*>(&m_preset.global), kNameFieldBytes);
    }

    void SetPresetIndex(int index) override { m_preset.global.preset = static_cast<unsigned char>(index & 0xFF); }

    // The state of a newly created helper: every byte cleared, then Reset(). Reset
    // alone keeps what the defaults do not cover (name tails, memory-only records).
    void RestoreInitialState()
    {
        std::memset(&m_preset, 0, sizeof m_preset);
        Reset();
    }

    // The model's image map, built once from its table.
    static const layout::ImageLayout& ImageMap()
    {
        static const layout::ImageLayout map = Model::BuildImageMap();
        return map;
    }

    Preset m_preset;
};

// `SceneCount` scene records, scene 0 first, whose images lie one after another.
// `Model` supplies kImageLength, kFileBufferSize and the static BuildImageMap
// (byte offsets from the start of m_scene), ResetScene(scene, index) and
// DumpScene(builder, scene). Each scene starts with `global` holding the
// 51-byte SceneName; the preset is named after scene 0.
template <class Model, class Scene, int SceneCount>
class ScenePresetHelper : public ProtocolHelperBase, public Singleton<Model>
{
    static_assert(std::is_standard_layout<Scene>::value && std::is_trivially_copyable<Scene>::value,
                  "records are copied byte for byte");

public:
    static constexpr int kSceneCount = SceneCount;

    ScenePresetHelper() { RestoreInitialState(); }

    int Parse(const unsigned char* data, int len) override
    {
        if (!data || len < Model::kImageLength)
            return -1;
        // Only scene 0 is cleared: its name gets the terminator the image does not
        // carry, the other scenes keep theirs.
        std::memset(&m_scene[0], 0, sizeof m_scene[0]);
        ImageMap().Unpack(data, m_scene);
        return 0;
    }

    int Serialize(unsigned char* buf, int& len) override
    {
        if (!buf || len < Model::kImageLength)
            return -1;
        // Reserved bytes go out as zero whatever the caller's buffer held.
        std::memset(buf, 0, Model::kImageLength);
        ImageMap().Pack(m_scene, buf);
        len = Model::kImageLength;
        return 0;
    }

    // Scene names are rewritten up to their terminator only; see RestoreInitialState.
    void Reset() override
    {
        for (int s = 0; s < SceneCount; ++s)
            Model::ResetScene(m_scene[s], s);
    }

    int ReadableSerialize(char* buf, int& len) override
    {
        dump::Buffer<kDumpBufferSize> d;
        for (const Scene& sc : m_scene)
            Model::DumpScene(d, sc);
        return d.CopyOut(buf, len);
    }

    int ToFile(const char* path) override { return WriteImageFile(path, Model::kFileBufferSize); }
    int ToReadableFile(const char* path) override { return WriteDumpFile(path, kDumpBufferSize); }

    QString GetPresetName() override
    {
        return NameFromField(m_scene[0].global.SceneName, static_cast<int>(sizeof m_scene[0].global.SceneName));
    }

    // The state of a newly built helper: every byte cleared, then Reset().
    // Reset alone keeps the name bytes behind each terminator.
    void RestoreInitialState()
    {
        std::memset(m_scene, 0, sizeof m_scene);
        Reset();
    }

    static const layout::ImageLayout& ImageMap()
    {
        static const layout::ImageLayout map = Model::BuildImageMap();
        return map;
    }

    Scene m_scene[SceneCount];
};

} // namespace holder
