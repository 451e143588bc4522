#include "actions/ActionINodeDungeonEventCancel.h"

#include "blackbox/StandInCalls.h"
#include "gameeffects/GameEffectDungeonEventTriggered.h"
#include "gameeffects/GameEffectINodeDungeonEventCancel.h"
#include "tasks/exploration/DungeonEventNodeName.h"
#include "timelines/StepUIDungeonEventDialogCleanReward.h"

namespace Cindral::Dungeon::Actions {

ActionINodeDungeonEventCancel::ActionINodeDungeonEventCancel(Entities::INodeDungeonEvent* node) : ActionItem(node) {}

void ActionINodeDungeonEventCancel::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionINodeDungeonEventCancel " + Exploration::DungeonEventNodeName(item));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDungeonEventCancel>(item));
    // No event in progress any more.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonEventTriggered>(nullptr));
}

void ActionINodeDungeonEventCancel::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventDialogCleanReward>());
}

} // namespace Cindral::Dungeon::Actions
