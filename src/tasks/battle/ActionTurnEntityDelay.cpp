/*
 * Marks an entry as delayed and gives it a rank among the delayed ones, then queues the hiding of
 * the unit's interface and the redraw of the order.
 */
#include "tasks/battle/ActionTurnEntityDelay.h"

#include "gameeffects/GameEffectTurnEntitySetDelay.h"
#include "gameeffects/GameEffectTurnEntitySetDelayIndex.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnManager.h"
#include "timelines/StepUIControlHide.h"
#include "timelines/StepUISkillsHide.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

namespace Effects = Blackbox::GameEffects;

ActionTurnEntityDelay::ActionTurnEntityDelay(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity)
    : ActionTurnEntity(turnManager, "ActionTurnEntityDelay"),
      turnEntity(std::move(turnEntity))
{
}

void ActionTurnEntityDelay::ManageTurnEntityGameEffects()
{
    // Counted before the entry is marked, so the first entry delayed in a full turn ranks 0.
    int delayed = 0;
    // With two entries already delayed the count is 2, so this one ranks third, at index 2. Empty
    // slots in the list are passed over.
    for (const auto& entry : item->GetTurnEntities()) {
        if (entry && entry->IsDelayed()) ++delayed;
    }
    Apply(std::make_shared<Effects::GameEffectTurnEntitySetDelay>(turnEntity, true));
    Apply(std::make_shared<Effects::GameEffectTurnEntitySetDelayIndex>(turnEntity, delayed));
}

void ActionTurnEntityDelay::ManageTurnEntitySteps()
{
    AppendStep(std::make_shared<Timelines::StepUIControlHide>());
    AppendStep(std::make_shared<Timelines::StepUISkillsHide>(0.5f));
    // The override replaces the base steps, so the redraw has to be called for; it is added last,
    // behind both hide steps.
    ActionTurnEntity::ManageTurnEntitySteps();
}

} // namespace Cindral::Dungeon::Battle::Actions
