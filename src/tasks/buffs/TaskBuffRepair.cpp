/*
 * Restores health to a living, damaged unit on behalf of whichever task is passed in. The checks
 * come first, then camera, text, animation and effects go onto that task, and last a heal built
 * from `hpRestored` is handed to the repair task.
 */
#include "tasks/buffs/TaskBuffRepair.h"

#include "blackbox/Task.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoHeal.h"
#include "grid/HitInfoValues.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "tasks/buffs/BuffEffectSteps.h"
#include "tasks/unitturn/TaskINodeDestroyableRepair.h"
#include "timelines/StepINodeAnimateStateFactory.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
constexpr float kCameraTolerance = 2.0f;
constexpr float kTextSeconds = 2.0f;
constexpr float kSparksHeight = 1.1f;
constexpr float kEndWait = 1.5f;
} // namespace

// The coroutine holds `task` and `localizedString` as references, so both objects must outlive its
// use of them.
Brasswick::Engine::Routine RunBuffRepair(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int hpRestored,
                                         TaskBuffRepairType type, const std::string& localizedString,
                                         Entities::NodeConfig::TRIGGER animationTrigger)
{
    using Lib = Brasswick::Libraries::VFXLibrary;
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(holder);
    // A null holder, or one that is not an INodeDestroyable, fails the cast and ends the run
    // quietly, as full health and death do.
    if (!unit || Config::SearchINodeDestroyableConstraints::HasMaxHpHealth(unit) || Config::SearchAllConstraints::Dead(unit)) {
        co_return;
    }
    Grids::GridNode* cell = unit->GetGridNode();
    if (!cell) {
        Brasswick::Engine::Log::Warning("[TaskBuffRepair] " + Config::NodeName::Of(unit) + " stands on no cell; it is not repaired");
        co_return;
    }

    BuffEffectSteps::CentreCamera(task, unit, kCameraTolerance, "TaskBuffRepair");
    // Shows the requested amount, as the clamped values do not exist yet: a request of 30 reads 30
    // whatever the clamping leaves.
    BuffEffectSteps::ShowText(task, unit, kTextSeconds, 2, Boot::I2LocalizationManager::Format(localizedString, {hpRestored}),
                              Entities::ColorConstant::health);
    if (animationTrigger != Entities::NodeConfig::TRIGGER::None) {
        task.AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(unit, animationTrigger, true));
    }
    // Any type other than VEXIL takes the second branch, which plays two effects, the sparks 1.1
    // above the centre.
    if (type == TaskBuffRepairType::VEXIL) {
        BuffEffectSteps::PlayEffect(task, &Lib::healKyrathi, unit->GetCenterPosition());
    } else {
        BuffEffectSteps::PlayEffect(task, &Lib::heal, unit->GetCenterPosition());
        BuffEffectSteps::PlayEffect(task, &Lib::repairSparks, unit->GetCenterPosition() + glm::vec3(0.0f, kSparksHeight, 0.0f));
    }

    // The holder is both source and target; the source is null when the holder is not an
    // INodeSkillable.
    auto info = std::make_shared<Grids::TargetDestroyableInfo>(dynamic_cast<Entities::INodeSkillable*>(holder), cell, unit,
                                                               std::vector<glm::vec3>{glm::vec3(0.0f)});
    info->SetResearcher(std::make_shared<Data::SkillBehaviourTargetInfo>());
    // The heal is described as a damage entry of type HEALTH with the amount in both figures, so
    // 30 goes in as 30 and 30; HitInfoHeal then takes it over through `info`, which is empty after
    // the move.
    info->OverrideDamages(
        {std::make_shared<Grids::HitInfoDamage>(hpRestored, hpRestored, Grids::DamageConstant::DAMAGE_TYPE::HEALTH)});
    auto heal = std::make_shared<Grids::HitInfoHeal>(std::move(info));
    // With no health entry left after clamping, the run ends without the repair task or the
    // closing wait, though the text and effects are already on the task.
    if (!heal->GetClampedValues().Contains(Entities::EntityLife::TYPE::HEALTH)) co_return;
    co_yield task.Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRepair>(unit, std::move(heal)));

    BuffEffectSteps::Wait(task, kEndWait);
    // Keeps the routine from finishing until the appended steps, the closing wait included, have
    // left the timeline.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
