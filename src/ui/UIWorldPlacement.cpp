/*
 * Moves UI objects in world space while keeping each rectangle's anchored position in agreement
 * with its Transform.
 */
#include "ui/UIWorldPlacement.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

void PlaceAtWorldPoint(Engine::GameObject& object, glm::vec3 world)
{
    // The Transform has to move first: SetParent, given the parent it already has, then derives
    // the anchored position from it. Without that second step the rectangle would keep its old
    // position and could pull the object back.
    object.GetTransform().SetPosition(world);
    // Re-parenting in place reads the anchored position back from the new local position.
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) rect->SetParent(rect->ParentRect(), true);
}

void ReparentKeepingWorld(Engine::GameObject& object, Engine::GameObject& parent)
{
    // The rectangle's own SetParent is used only when both sides have one; in any other case the
    // object is moved through the plain hierarchy, still keeping its world position.
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
        if (auto* parentRect = parent.GetComponent<Engine::RectTransform>()) {
            rect->SetParent(parentRect, true);
            return;
        }
    }
    object.SetParent(&parent, true);
}

} // namespace Cindral::Dungeon::UI
