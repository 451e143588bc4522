/*
 * Collects the trails under the object at start, not at construction, so trails added in between
 * are cleared too; LiveObject warns when the object is gone.
 */
#include "blackbox/StepGameObjectTrailRendererClear.h"

#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

void StepGameObjectTrailRendererClear::Start()
{
    auto* object = LiveObject();
    if (!object) return;
    for (Brasswick::Engine::TrailRenderer* trail :
         object->GetComponentsInChildren<Brasswick::Engine::TrailRenderer>(true)) {
        trail->Clear();
    }
}

} // namespace Cindral::Dungeon::Blackbox::Steps
