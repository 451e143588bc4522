/*
 * Activates a scene object at start, looking it up only then, without the warning that LiveObject
 * would give for a missing one.
 */
#include "blackbox/StepGameObjectShow.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectShow::StepGameObjectShow(Brasswick::Engine::GameObject* object) : StepItem(object)
{
    SetInstant();
}

void StepGameObjectShow::Start()
{
    Brasswick::Engine::GameObject* object = item.Get();
    if (object) object->SetActive(true);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
