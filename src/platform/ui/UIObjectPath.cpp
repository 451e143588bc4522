/*
 * Resolves a path by matching its first segment against the scene's root names and leaving the
 * remainder to FindChild.
 */
#include "platform/ui/UIObjectPath.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Brasswick::Engine {

GameObject* UIObjectPath::Find(const GameObject& context, std::string_view path)
{
    Scene* scene = context.GetScene();
    if (path.empty() || !scene) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (GameObject* candidate : scene->GetRootGameObjects()) {
        if (candidate->Name() != root) continue;
        if (slash == std::string_view::npos) return candidate;
        // Roots may share a name, so a miss under one moves on to the next.
        if (GameObject* found = candidate->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace Brasswick::Engine
