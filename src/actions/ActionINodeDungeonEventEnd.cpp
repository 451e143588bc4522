#include "actions/ActionINodeDungeonEventEnd.h"

#include "gameeffects/GameEffectDungeonEventTriggered.h"
#include "gameeffects/GameEffectINodeDungeonEventEnd.h"
#include "timelines/StepUIDungeonEventDialogCleanReward.h"
#include "timelines/StepUIDungeonEventHide.h"
#include "timelines/StepUIExploControlShow.h"

namespace Cindral::Dungeon::Actions {

ActionINodeDungeonEventEnd::ActionINodeDungeonEventEnd(Entities::INodeDungeonEvent* node) : ActionItem(node) {}

void ActionINodeDungeonEventEnd::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDungeonEventEnd>(item));
    // No event in progress any more.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonEventTriggered>(nullptr));
}

void ActionINodeDungeonEventEnd::ManageSteps()
{
    // Back to exploring: the reward lines go, the exploration controls return, the dialog closes.
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventDialogCleanReward>());
    AppendStep(std::make_shared<Timelines::StepUIExploControlShow>());
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventHide>());
}

} // namespace Cindral::Dungeon::Actions
