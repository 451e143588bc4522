/*
 * Loads two child paths from the scene and resolves them to volumes on request. Both accessors go
 * through VolumeAt, which searches again on each call and keeps no result, so a bad path logs an
 * error every time it is asked for.
 */
#include "framework/Libraries/PostProcessLibrary.h"

#include "platform/core/Log.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/scene/GameObject.h"

#include <array>

namespace Brasswick::Libraries {

namespace {

using Field = LibraryField<PostProcessLibrary>;

constexpr std::array kFields{
    Field{"defaultPostProcess", &PostProcessLibrary::defaultPostProcess},
    Field{"lumivellPostProcess", &PostProcessLibrary::lumivellPostProcess},
};

Engine::PostProcessVolume* VolumeAt(const PostProcessLibrary& library, const std::string& path, const char* field)
{
    const Engine::GameObject* own = library.GetGameObject();
    // The search starts at the library's own object; without one, or with an empty path, it is
    // skipped and the error below is reached.
    Engine::GameObject* object = own && !path.empty() ? own->FindChild(path) : nullptr;
    if (auto* volume = object ? object->GetComponent<Engine::PostProcessVolume>() : nullptr) return volume;
    // The path is quoted only when set, which separates an unfilled field from a path that leads
    // to no volume.
    Engine::Log::Error(std::string("PostProcessLibrary.") + field + " names no post-processing volume" +
                       (path.empty() ? std::string() : " ('" + path + "')"));
    return nullptr;
}

} // namespace

Engine::PostProcessVolume* PostProcessLibrary::DefaultVolume() const
{
    return VolumeAt(*this, defaultPostProcess, "defaultPostProcess");
}

Engine::PostProcessVolume* PostProcessLibrary::LumivellVolume() const
{
    return VolumeAt(*this, lumivellPostProcess, "lumivellPostProcess");
}

std::span<const LibraryField<PostProcessLibrary>> PostProcessLibrary::Fields()
{
    return kFields;
}

} // namespace Brasswick::Libraries
