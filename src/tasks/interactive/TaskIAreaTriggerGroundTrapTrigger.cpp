/*
 * Turns a step onto the trap into one fixed hit. It plays the trap's step, wraps the damage in hit
 * information, and leaves the application to a child hit task.
 */
#include "tasks/interactive/TaskIAreaTriggerGroundTrapTrigger.h"

#include "entities/AreaTriggerGroundTrap.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeConfig.h"
#include "entities/NodePlayer.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoFlatDamage.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "timelines/StepAreaTriggerGroundTrapTrigger.h"

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerGroundTrapTrigger::Execute()
{
    // The cast gives null for a missing unit as well as for one that cannot be damaged, and both
    // end here.
    auto* target = dynamic_cast<Entities::INodeDestroyable*>(nodeSkillable);
    if (!target) co_return;
    // A missing trap only drops the particles; the damage below does not depend on it.
    if (item) AppendStep(std::make_shared<Timelines::StepAreaTriggerGroundTrapTrigger>(item));

    auto info = std::make_shared<Grids::TargetDestroyableInfo>(nodeSkillable, target);
    // The same constant is passed twice, so both amounts are 2, on health.
    info->OverrideDamages({std::make_shared<Grids::HitInfoDamage>(DAMAGE, DAMAGE, Grids::DamageConstant::DAMAGE_TYPE::HEALTH)});
    std::shared_ptr<const Grids::IHitInfo> hit = std::make_shared<Grids::HitInfoFlatDamage>(std::move(info));
    using EVENT = Entities::NodeConfig::EVENT;
    // Vexil is passed as the source of the hit; no callback and no events go with it.
    std::shared_ptr<Blackbox::Tasks::ITask> damage = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
        target, Exploration::DungeonManager::GetVexil(), std::move(hit), nullptr, EVENT::None,
        UnitTurn::Tasks::TaskINodeSkillableHitFactory::HitCallback{}, EVENT::None);
    co_yield Task::Execute(std::move(damage));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
