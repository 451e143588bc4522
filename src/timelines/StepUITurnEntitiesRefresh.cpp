/*
 * Passes the turn manager's current entities to the turn-order bar, once, when the step starts.
 */
#include "timelines/StepUITurnEntitiesRefresh.h"

#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

void StepUITurnEntitiesRefresh::Start()
{
    auto* bar = Found(UI::UIManager::GetUI<UI::UITurnEntities>(), "UITurnEntities");
    if (!bar) return;
    Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    // The bar gets a pointer to the manager's own list, or null when there is no manager.
    bar->Refresh(turns ? &turns->GetTurnEntities() : nullptr);
}

} // namespace Cindral::Dungeon::Timelines
