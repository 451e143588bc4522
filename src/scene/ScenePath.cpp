/*
 * Turns a path from a component's field into an object by trying two lookups in order, and words
 * the error for a field that led nowhere. Find itself logs nothing, so the caller decides whether
 * a null result is worth reporting.
 */
#include "scene/ScenePath.h"

#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIObjectPath.h"

namespace Cindral::Scene {

Brasswick::Engine::GameObject* ScenePath::Find(const Brasswick::Engine::GameObject& owner, const std::string& path)
{
    if (path.empty()) return nullptr;
    // The child lookup comes first, so when a path fits both below the owner and from a scene
    // root, the object below the owner wins.
    if (Brasswick::Engine::GameObject* below = Brasswick::Engine::ChildPath::FindObject(owner, path)) return below;
    return Brasswick::Engine::UIObjectPath::Find(owner, path);
}

void ScenePath::ReportMissing(const Brasswick::Engine::GameObject& owner, const std::string& field,
                              const std::string& path)
{
    // An owner outside any scene is still reported, with a placeholder for the scene name.
    const std::string scene = owner.GetScene() ? owner.GetScene()->Name() : std::string("<no scene>");
    Brasswick::Engine::Log::Error("Scene '" + scene + "', object '" + owner.Name() + "': field '" + field + "' " +
                                  (path.empty() ? std::string("is not set") : "names nothing ('" + path + "')"));
}

} // namespace Cindral::Scene
