/*
 * Searches a transform's descendants by name or slash path, recursing through GameObject children.
 */
#include "framework/Utils/TransformExtensions.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Brasswick::Utils {

Engine::Transform* TransformExtensions::FindDeepChild(Engine::Transform* aParent, std::string_view aName)
{
    if (!aParent) return nullptr;
    Engine::GameObject* parent = aParent->GetGameObject();
    // A direct child wins over an earlier sibling's descendant of the same name. The recursion
    // repeats this lookup at each level, so "Arm/Hand" also matches deep below aParent.
    if (Engine::GameObject* direct = parent->FindChild(aName)) return &direct->GetTransform();
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (Engine::Transform* found = FindDeepChild(&parent->GetChild(i)->GetTransform(), aName)) return found;
    }
    return nullptr;
}

} // namespace Brasswick::Utils
