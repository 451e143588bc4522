#include "actions/ActionINodeDestroyableRevive.h"

#include "blackbox/StandInCalls.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableRevive::ManageGameEffects()
{
    if (!item) return;
    Entities::EntityLife* pools = item->GetLife();
    if (!pools) return;
    using TYPE = Entities::EntityLife::TYPE;
    const int health = std::max(life.value_or(pools->GetMax(TYPE::HEALTH) / 2), 1);
    Blackbox::StandInCalls::Note("ActionINodeDestroyableRevive " + Config::NodeName::Of(item) + " " + std::to_string(health));
    pools->Set(TYPE::HEALTH, health);
    item->Revive();
}

void ActionINodeDestroyableRevive::ManageSteps()
{
    if (!item) return;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetStateNormal>(item));
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Actions
