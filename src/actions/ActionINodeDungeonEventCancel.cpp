#include "actions/ActionINodeDungeonEventCancel.h"

#include "gameeffects/GameEffectDungeonEventTriggered.h"
#include "gameeffects/GameEffectINodeDungeonEventCancel.h"
#include "timelines/StepUIDungeonEventDialogCleanReward.h"
#include "timelines/StepUIDungeonEventHide.h"
#include "timelines/StepUIExploControlShow.h"

namespace Cindral::Dungeon::Actions {

ActionINodeDungeonEventCancel::ActionINodeDungeonEventCancel(Entities::INodeDungeonEvent* node) : ActionItem(node) {}

void ActionINodeDungeonEventCancel::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDungeonEventCancel>(item));
    // No event in progress any more.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonEventTriggered>(nullptr));
}

void ActionINodeDungeonEventCancel::ManageSteps()
{
    // Back to exploring: the reward lines go, the exploration controls return, the dialog closes.
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventDialogCleanReward>());
    AppendStep(std::make_shared<Timelines::StepUIExploControlShow>());
    AppendStep(std::make_shared<Timelines::StepUIDungeonEventHide>());
}

} // namespace Cindral::Dungeon::Actions
