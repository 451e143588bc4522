/*
 * Writes one stored flag to the trails found under the object at start; trails added later keep
 * their own setting, and a missing object brings LiveObject's warning.
 */
#include "blackbox/StepGameObjectTrailRendererEmit.h"

#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

void StepGameObjectTrailRendererEmit::Start()
{
    auto* object = LiveObject();
    if (!object) return;
    for (Brasswick::Engine::TrailRenderer* trail :
         object->GetComponentsInChildren<Brasswick::Engine::TrailRenderer>(true)) {
        trail->emitting = emitting;
    }
}

} // namespace Cindral::Dungeon::Blackbox::Steps
