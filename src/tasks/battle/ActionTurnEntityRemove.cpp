#include "tasks/battle/ActionTurnEntityRemove.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "gameeffects/GameEffectTurnEntityRemove.h"
#include "helpers/NodeName.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

ActionTurnEntityRemove::ActionTurnEntityRemove(TurnManager* turnManager, Entities::INodeControllable* unit)
    : ActionItem(turnManager), unit(unit)
{
}

void ActionTurnEntityRemove::ManageGameEffects()
{
    if (!item || !unit) return;
    Blackbox::StandInCalls::Note("ActionTurnEntityRemove " + Config::NodeName::Of(unit));
    // From the last entry to the first, so a removal never skips the entry after it.
    const auto entries = item->GetTurnEntities(unit);
    for (auto at = entries.rbegin(); at != entries.rend(); ++at) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectTurnEntityRemove>(item, *at));
    }
}

void ActionTurnEntityRemove::ManageSteps()
{
    if (!item || !unit) return;
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Battle::Actions
