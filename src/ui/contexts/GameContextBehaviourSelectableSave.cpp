/*
 * Carries the gamepad focus across a pause of its context: Disable stores the selected object,
 * Enable selects it or a substitute, and RemoveLayer forgets it.
 */
#include "ui/contexts/GameContextBehaviourSelectableSave.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "ui/input/ControllerManager.h"

#include <glm/geometric.hpp>

namespace Cindral::Contexts {

using Brasswick::Engine::EventSystem;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Selectable;

void GameContextBehaviourSelectableSave::Enable(INDEX)
{
    using Dungeon::UI::ControllerManager;
    GameObject* saved = selectable.Get();
    // Nothing saved, as before the first Disable, or an object without a Selectable leaves the
    // current focus alone.
    if (!saved || !saved->GetComponent<Selectable>()) return;
    GameObject* target = nullptr;
    if (ControllerManager::IsSelectableValid(saved)) {
        target = saved;
    } else {
        const glm::vec3 from = saved->GetTransform().Position();
        // This start value is never compared, since the first valid candidate is taken while
        // target is still null.
        float best = 0.0f;
        for (Selectable* each : ControllerManager::GetAllSelectables()) {
            GameObject* object = each->GetGameObject();
            if (!ControllerManager::IsSelectableValid(object)) continue;
            const float distance = glm::distance(from, object->GetTransform().Position());
            // Strictly nearer only: on a tie the one met first stays.
            if (!target || distance < best) {
                target = object;
                best = distance;
            }
        }
    }
    if (target) ControllerManager::SetSelectedObject(target, static_cast<int>(frameToWait));
}

void GameContextBehaviourSelectableSave::Disable(INDEX)
{
    // Without a current event system the earlier saved focus stays.
    if (EventSystem* events = EventSystem::Current()) selectable = events->CurrentSelectedGameObject();
}

void GameContextBehaviourSelectableSave::RemoveLayer() { selectable.Reset(); }

} // namespace Cindral::Contexts
