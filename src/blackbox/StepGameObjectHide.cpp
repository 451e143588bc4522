/*
 * Deactivates a scene object at start, looking it up only then; when there is none the step stays
 * silent instead of warning.
 */
#include "blackbox/StepGameObjectHide.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectHide::StepGameObjectHide(Brasswick::Engine::GameObject* object) : StepItem(object)
{
    SetInstant();
}

void StepGameObjectHide::Start()
{
    Brasswick::Engine::GameObject* object = item.Get();
    if (object) object->SetActive(false);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
