#include "tasks/battle/ActionTurnEntityAddBefore.h"

#include "gameeffects/GameEffectTurnEntityAddBefore.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnManager.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionTurnEntityAddBefore::ActionTurnEntityAddBefore(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity,
                                                     std::shared_ptr<ITurnEntity> anchor)
    : ActionItem(turnManager),
      turnEntity(std::move(turnEntity)),
      anchor(std::move(anchor))
{
}

void ActionTurnEntityAddBefore::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectTurnEntityAddBefore>(item, turnEntity, anchor));
}

void ActionTurnEntityAddBefore::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Battle::Actions
