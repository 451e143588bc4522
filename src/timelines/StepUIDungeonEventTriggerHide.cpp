#include "timelines/StepUIDungeonEventTriggerHide.h"

#include "entities/INodeDungeonEvent.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HUDDungeonEventTrigger.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventTriggerHide::Start()
{
    Brasswick::Engine::GameObject* object = node ? node->GetSceneObject() : nullptr;
    if (!object) return;
    if (auto* trigger = object->GetComponentInChildren<UI::HUDDungeonEventTrigger>(true)) trigger->Hide();
}

} // namespace Cindral::Dungeon::Timelines
