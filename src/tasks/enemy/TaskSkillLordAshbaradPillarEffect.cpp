/*
 * Turns the lord's list of destroyed pillars into one blow on the lord and one release of the
 * objects linked to those pillars. A single pass over a copy of the list adds up the damage,
 * collects the objects and queues each pillar's removal; the hit, the objects and the reset of the
 * list follow in that order. The lord and the pillars are held through handles, because either can
 * disappear while the tasks run here are awaited.
 */
#include "tasks/enemy/TaskSkillLordAshbaradPillarEffect.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/TaskConfig.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarData.h"
#include "entities/NodeConfig.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "gameeffects/GameEffectNodeVexilLordAshbaradResetDestroyedPillar.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoFlatDamage.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/Search.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "timelines/StepNodeVexilLordAshbaradRemovePillar.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

using Blackbox::BlackboxManager;
using SUBTASK_TYPE = Blackbox::Tasks::TaskConfig::SUBTASK_TYPE;

TaskSkillLordAshbaradPillarEffect::TaskSkillLordAshbaradPillarEffect(Entities::NodeVexilLordAshbarad* lord) : lord(lord) {}

Brasswick::Engine::Routine TaskSkillLordAshbaradPillarEffect::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    Entities::NodeVexilLordAshbarad* owner = lord.Get();
    if (!owner) co_return;
    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordAshbaradData>(owner->Data());
    // Nothing recorded means no view, no camera move and no reset.
    if (!record || !record->destroyedPillars || record->destroyedPillars->empty()) co_return;
    // Copied: the list is emptied at the end, and the hit below may run further tasks.
    const std::vector<Brasswick::Engine::ObjectRef<Entities::NodeAshbaradPillar>> pillars = *record->destroyedPillars;

    // The data-net view without a unit, its names off, switched off and on so it shows now.
    auto vision = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableLumivellVision>(nullptr);
    // A second pointer to the same task: run is moved away below, while vision is still needed to
    // turn the names off.
    std::shared_ptr<Blackbox::Tasks::ITask> run = vision;
    co_yield Task::Execute(std::move(run));
    // When a view is already live as a subtask, that one is adjusted instead of the task just
    // made.
    if (auto live = BlackboxManager::GetSubTask<UnitTurn::Tasks::TaskINodeSkillableLumivellVision>(true)) vision = live;
    vision->SetDisplayName(false);
    // Must follow the change to the names, since switching the view on again is what makes it
    // show.
    BlackboxManager::Deactivate(SUBTASK_TYPE::LUMIVELL);
    BlackboxManager::Activate(SUBTASK_TYPE::LUMIVELL);

    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(),
                                                                   owner->GetCenterPosition(), CAMERA_TOLERANCE));
    AppendStep(AbilitySteps::Wait(CAMERA_WAIT));

    int damage = 0;
    std::vector<Entities::INodeInteractive*> objects;
    for (const auto& handle : pillars) {
        Entities::NodeAshbaradPillar* pillar = handle.Get();
        // A pillar whose object is gone adds no damage, no linked objects and no removal step.
        if (!pillar) continue;
        if (const auto data = pillar->GetNodeAshbaradPillarData()) {
            for (Entities::INodeInteractive* object : data->nodeInterractives) {
                // Only objects still registered: a linked object destroyed since is never read.
                if (!object || !Config::Search::INodeInteractives.Contains(object)) continue;
                // Pillars can share an object, and it must be set off once. Links {a, b} and {b,
                // c} give a, b, c, in the order first met.
                if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
            }
        }
        // Counts pillars, not objects: of three handles with one gone, the total is twice
        // DAMAGE_PER_PILLAR, even if the two left link to nothing.
        damage += DAMAGE_PER_PILLAR;
        AppendStep(std::make_shared<Timelines::StepNodeVexilLordAshbaradRemovePillar>(owner, pillar));
        AppendStep(AbilitySteps::Wait(PILLAR_WAIT));
    }

    // Zero when every handle was empty; the hit is then skipped, but the wait and the reset below
    // still run.
    if (damage > 0) {
        AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::fireDamage, owner));
        // The lord is both the source and the target of this hit, which carries the whole sum at
        // once instead of one blow per pillar.
        auto info = std::make_shared<Grids::TargetDestroyableInfo>(owner, owner);
        info->OverrideDamages({std::make_shared<Grids::HitInfoDamage>(damage, damage, Grids::DamageConstant::DAMAGE_TYPE::HEALTH)});
        std::shared_ptr<const Grids::IHitInfo> hit = std::make_shared<Grids::HitInfoFlatDamage>(std::move(info));
        using EVENT = Entities::NodeConfig::EVENT;
        std::shared_ptr<Blackbox::Tasks::ITask> hurt = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
            owner, owner, std::move(hit), nullptr, EVENT::None, UnitTurn::Tasks::TaskINodeSkillableHitFactory::HitCallback{},
            EVENT::None);
        co_yield Task::Execute(std::move(hurt));
    }

    AppendStep(AbilitySteps::Wait(HIT_WAIT));
    if (!objects.empty()) {
        std::shared_ptr<Blackbox::Tasks::ITask> setOff = std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(objects);
        co_yield Task::Execute(std::move(setOff));
    }

    // The lord may have died of the hit; its record still takes the reset.
    if (Entities::NodeVexilLordAshbarad* still = lord.Get()) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilLordAshbaradResetDestroyedPillar>(still));
    }
}

} // namespace Cindral::Dungeon::Enemy::Tasks
