/*
 * Translates a unit's life state into timeline steps for its health bar. Execute picks the branch:
 * an inactive unit gets nothing, a dead one gets the regeneration display, and any other goes on
 * to UpdateLife. The numbers are read from the unit when the steps are built, not when they play.
 */
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"

#include "entities/EntityLife.h"
#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/INodePlayer.h"
#include "entities/Player.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "timelines/StepHUDINodeDestroyableHealthSet.h"
#include "timelines/StepHUDINodeDestroyableHealthSetRegeneratePercent.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"
#include "timelines/StepINodeObstacleDisable.h"
#include "timelines/StepUICharactersRefresh.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

using Constraints = Config::SearchINodeDestroyableConstraints;

Brasswick::Engine::Routine TaskINodeDestroyableUpdateLife::Execute()
{
    if (!item || !Constraints::Active(item)) co_return;
    if (Constraints::Dead(item)) {
        AppendStep(std::make_shared<Timelines::StepINodeObstacleDisable>(item));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetStateRegenerate>(item));
        // The countdown goes in together with the configured number of turns, so the step has both
        // parts of the ratio.
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetRegeneratePercent>(
            item, item->GetReviveCountdown(), Exploration::BattleGameplayConfig::GetNbTurnToReanimateVexils()));
        co_return;
    }
    UpdateLife();
}

// Can be called without Execute, so it checks for a null unit itself; it does not test whether the
// unit is active or dead, which is left to the caller.
void TaskINodeDestroyableUpdateLife::UpdateLife()
{
    if (!item) return;
    using TYPE = Entities::EntityLife::TYPE;
    // Without life there are no values to read: the update ends there.
    const Entities::EntityLife* life = item->GetLife();
    if (!life) return;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetStateNormal>(item));
    auto values = std::make_shared<Timelines::StepHUDINodeDestroyableHealthSet>(
        item, life->Get(TYPE::HEALTH), life->GetMax(TYPE::HEALTH), life->Get(TYPE::ARMOR_PHYSICAL),
        life->GetMax(TYPE::ARMOR_PHYSICAL), life->Get(TYPE::ARMOR_ENERGETIC), life->GetMax(TYPE::ARMOR_ENERGETIC));
    values->SetInstant();
    AppendStep(values);
    const auto* side = dynamic_cast<Entities::INodePlayer*>(item);
    const auto player = side ? side->GetPlayer() : nullptr;
    // The conditional gives a temporary; binding it to a const reference keeps it alive to the end
    // of the function.
    const auto& faction = player ? player->Faction() : nullptr;
    if (faction && faction->type == Entities::Faction::TYPE::CINDRAL) {
        // A unit on this side that is not an INodePlayable still gets its bar updated, but no
        // character refresh.
        if (auto* playable = dynamic_cast<Entities::INodePlayable*>(item)) {
            AppendStep(std::make_shared<Timelines::StepUICharactersRefresh>(playable));
        }
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
