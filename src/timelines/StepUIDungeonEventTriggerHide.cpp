#include "timelines/StepUIDungeonEventTriggerHide.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDungeonEvent.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonEventNodeName.h"
#include "ui/hud/HUDDungeonEventTrigger.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventTriggerHide::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIDungeonEventTriggerHide " + Exploration::DungeonEventNodeName(node));
    Brasswick::Engine::GameObject* object = node ? node->GetSceneObject() : nullptr;
    if (!object) return;
    if (auto* trigger = object->GetComponentInChildren<UI::HUDDungeonEventTrigger>(true)) trigger->Hide();
}

} // namespace Cindral::Dungeon::Timelines
