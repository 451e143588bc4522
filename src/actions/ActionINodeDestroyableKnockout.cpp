/*
 * Puts a unit into its knocked-out state and then shows it. The game effects block the cells and
 * start the countdown; the steps then change the look, the obstacles, the life bar and the turn
 * order. The steps read the countdown back from the unit, so the effects have to be applied first.
 */
#include "actions/ActionINodeDestroyableKnockout.h"

#include "entities/INodeDestroyable.h"
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "gameeffects/GameEffectINodeDestroyableKnockoutCountdown.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "timelines/StepHUDINodeDestroyableHealthSetRegeneratePercent.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"
#include "timelines/StepINodeObstacleDisable.h"
#include "timelines/StepNodeRendererKyrathiBossRevivableDead.h"
#include "timelines/StepNodeRendererVexilRevivableDead.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableKnockout::ManageGameEffects()
{
    if (!item) return;
    // The first flag marks the cells as not walkable, the second asks for the rescan that lets the
    // path graph take this in.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, false, true));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDestroyableKnockoutCountdown>(
        item, Exploration::BattleGameplayConfig::GetNbTurnToReanimateVexils()));
}

void ActionINodeDestroyableKnockout::ManageSteps()
{
    if (!item) return;
    Brasswick::Rendering::NodeRenderer3D* renderer = item->GetNodeRenderer();
    // Both downed looks are queued whatever the unit's kind, each with the renderer component it
    // works on; a unit without a renderer passes null to both.
    AppendStep(std::make_shared<Timelines::StepNodeRendererVexilRevivableDead>(
        renderer ? renderer->Get<Entities::NodeRendererVexilRevivable>() : nullptr));
    AppendStep(std::make_shared<Timelines::StepNodeRendererKyrathiBossRevivableDead>(
        renderer ? renderer->Get<Entities::NodeRendererKyrathiBossRevivable>() : nullptr));
    AppendStep(std::make_shared<Timelines::StepINodeObstacleDisable>(item));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetStateRegenerate>(item));
    // The countdown is read now, when the step is built, not when it plays. Straight after the
    // effect above, it is measured against the same configured delay it was started from.
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthSetRegeneratePercent>(
        item, item->GetReviveCountdown(), Exploration::BattleGameplayConfig::GetNbTurnToReanimateVexils()));
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Actions
