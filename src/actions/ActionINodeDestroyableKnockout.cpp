#include "actions/ActionINodeDestroyableKnockout.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "timelines/StepHUDINodeDestroyableHealthSetRegeneratePercent.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"
#include "timelines/StepINodeObstacleDisable.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableKnockout::ManageGameEffects()
{
    if (!item) return;
    Blackbox::StandInCalls::Note("ActionINodeDestroyableKnockout " + Config::NodeName::Of(item));
    item->SetReviveCountdown(Exploration::BattleGameplayConfig::GetNbTurnToReanimateVexils());
}

void ActionINodeDestroyableKnockout::ManageSteps()
{
    if (!item) return;
    AppendStep(std::make_shared<Timelines::StepINodeObstacleDisable>(item));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetStateRegenerate>(item));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetRegeneratePercent>(
        item, item->GetReviveCountdown(), Exploration::BattleGameplayConfig::GetNbTurnToReanimateVexils()));
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Actions
