/*
 * Rebuilds how a unit looks from its life state, queuing animation, renderer and health bar steps
 * and ending with a nested life update. Living units and dead ones that can be revived share the
 * second half of Setup, while a dead unit that cannot be revived leaves early with its bar hidden.
 */
#include "tasks/buffs/TaskInjectDataINodeDestroyable.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeConfig.h"
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthReveal.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepNodeRendererKyrathiBossRevivableDead.h"
#include "timelines/StepNodeRendererVexilRevivableDead.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataINodeDestroyable::Setup()
{
    if (Config::SearchAllConstraints::Dead(item)) {
        AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(
            item, Entities::NodeConfig::TRIGGER::Hurt_Melee_Death, true));
        // The renderer can be missing, or can lack either revivable part. Both steps are queued
        // all the same, with a null pointer for a part that was not found.
        Brasswick::Rendering::NodeRenderer3D* renderer = item->GetNodeRenderer();
        AppendStep(std::make_shared<Timelines::StepNodeRendererVexilRevivableDead>(
            renderer ? renderer->Get<Entities::NodeRendererVexilRevivable>() : nullptr));
        AppendStep(std::make_shared<Timelines::StepNodeRendererKyrathiBossRevivableDead>(
            renderer ? renderer->Get<Entities::NodeRendererKyrathiBossRevivable>() : nullptr));
        // A dead unit that can still be revived passes this test and goes on to the bar and the
        // life update below, on top of the death steps already queued.
        if (!item->IsReviveable()) {
            // Gone for good: no bar and no countdown to show.
            AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(item));
            co_return;
        }
    }
    if (item->GetHasBeenInMainLumivell()) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthReveal>(item));
    }
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableUpdateLife>(item));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
