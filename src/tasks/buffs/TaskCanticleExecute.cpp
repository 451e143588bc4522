/*
 * Gives the canticle kinds their shared steps: finding targets, showing texts and healing. A
 * display kind builds a line from the canticle's side buffs and passes it to ShowOverTargets,
 * which closes with EndShow. A heal kind passes the list from BuildRepairs to RunRepairs and
 * closes with EndHeal. Both paths take their units from GetCindralControllableTargets, which
 * filters by the current canticle, so SetCanticle has to come before a check or a play. No target
 * list is cached, so the units found by CanExecute may differ from those found by the play.
 */
#include "tasks/buffs/TaskCanticleExecute.h"

#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/BuffPlayer.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "data/BuffPlayerUpdateDamage.h"
#include "data/BuffPlayerUpdateMovement.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoHeal.h"
#include "grid/HitInfoValues.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "hub/Canticle.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeDestroyableRepair.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {
// Localization terms of the four line builders below, each formatted with a single figure.
constexpr const char* kTermMovement = "Effects/HUD_Gain_Movement";
constexpr const char* kTermEnergetic = "Effects/HUD_Gain_Armor_Energ";
constexpr const char* kTermPhysical = "Effects/HUD_Gain_Armor_Physic";
constexpr const char* kTermDamage = "Effects/HUD_Gain_Damage";
} // namespace

std::vector<Entities::INodeControllable*> TaskCanticleExecute::GetCindralControllableTargets() const
{
    std::vector<Entities::INodeControllable*> targets;
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    const std::shared_ptr<Entities::Player> player = side ? side->GetPlayer() : nullptr;
    if (!player) {
        // Without the side the search would answer every side's units.
        Brasswick::Engine::Log::Warning("[TaskCanticleExecute] no player side: the canticle has no target");
        return targets;
    }
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive(player)) {
        // Without a canticle there is no filter, and every unit the search returns is a target.
        if (unit && (!canticle || canticle->IsValid(unit))) targets.push_back(unit);
    }
    return targets;
}

std::vector<Entities::INodeDestroyable*> TaskCanticleExecute::GetCindralDestroyableTargets() const
{
    std::vector<Entities::INodeDestroyable*> targets;
    for (Entities::INodeControllable* unit : GetCindralControllableTargets()) {
        // The two interfaces are reached by a cross-cast on the unit's real type; a unit that is
        // not destroyable gives null and is dropped, the order of the rest being kept.
        if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit)) targets.push_back(destroyable);
    }
    return targets;
}

const std::vector<std::shared_ptr<Data::BuffPlayer>>& TaskCanticleExecute::PlayerBuffs() const
{
    // The function returns a reference, so the empty list must outlive the call; hence the static.
    static const std::vector<std::shared_ptr<Data::BuffPlayer>> none;
    return canticle ? canticle->GetBuffs(Entities::Faction::TYPE::CINDRAL) : none;
}

std::string TaskCanticleExecute::Term(const char* term)
{
    return Boot::I2LocalizationManager::TranslateAndFormat(term, {});
}

std::string TaskCanticleExecute::Term(const char* term, int figure)
{
    return Boot::I2LocalizationManager::TranslateAndFormat(term, {figure});
}

void TaskCanticleExecute::ShowText(Entities::INodeControllable* unit, const std::vector<Line>& lines)
{
    // The step is appended even when `lines` is empty. Two lines are the most it shows: a third
    // entry would be ignored.
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, kTextDuration);
    if (!lines.empty()) text->SetLine1(lines[0].text, lines[0].color);
    if (lines.size() > 1) text->SetLine2(lines[1].text, lines[1].color);
    AppendStep(text);
}

// Buffs of one class are not added up: with two movement buffs of 1 and then 2, the line says 2.
// With none it says 0. The other three line builders work the same way.
TaskCanticleExecute::Line TaskCanticleExecute::MovementLine() const
{
    return {Term(kTermMovement, LastPlayerBuffValue(&Data::BuffPlayerUpdateMovement::movement)),
            Entities::ColorConstant::upData};
}

TaskCanticleExecute::Line TaskCanticleExecute::EnergeticArmourLine() const
{
    return {Term(kTermEnergetic, LastPlayerBuffValue(&Data::BuffPlayerUpdateArmorEnergeticMax::armorEnergical)),
            Entities::ColorConstant::armorEnergetic};
}

TaskCanticleExecute::Line TaskCanticleExecute::PhysicalArmourLine() const
{
    return {Term(kTermPhysical, LastPlayerBuffValue(&Data::BuffPlayerUpdateArmorPhysicalMax::armorPhysical)),
            Entities::ColorConstant::armorPhysical};
}

TaskCanticleExecute::Line TaskCanticleExecute::DamageLine() const
{
    return {Term(kTermDamage, LastPlayerBuffValue(&Data::BuffPlayerUpdateDamage::damage)), Entities::ColorConstant::upData};
}

TaskCanticleExecute::ERROR TaskCanticleExecute::AnyControllableTarget() const
{
    return GetCindralControllableTargets().empty() ? ERROR::NO_TARGET_AVAILABLE : ERROR::NONE;
}

// `lines` is taken by value because the routine can be suspended: its own copy stays valid after
// the caller's list is gone.
Brasswick::Engine::Routine TaskCanticleExecute::ShowOverTargets(std::vector<Line> lines)
{
    for (Entities::INodeControllable* unit : GetCindralControllableTargets()) ShowText(unit, lines);
    co_yield EndShow();
}

Brasswick::Engine::Routine TaskCanticleExecute::EndShow()
{
    // The wait has the same length as the texts, and it must be appended before the yield, which
    // then holds the routine until the timeline is empty.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kTextDuration));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

std::vector<TaskCanticleExecute::RepairInfo> TaskCanticleExecute::BuildRepairs(std::optional<int> amount) const
{
    using TYPE = Entities::EntityLife::TYPE;
    std::vector<RepairInfo> repairs;
    for (Entities::INodeDestroyable* unit : GetCindralDestroyableTargets()) {
        const Entities::EntityLife* life = unit->GetLife();
        if (!life) continue;
        const int health = life->Get(TYPE::HEALTH);
        const int maximum = life->GetMax(TYPE::HEALTH);
        // Only a full repair skips here, before the cell test, so a unit at full health never
        // causes the warning. With a fixed amount, a full unit is left to the clamped test at the
        // end.
        if (!amount && health == maximum) continue;
        Grids::GridNode* cell = unit->GetGridNode();
        if (!cell) {
            Brasswick::Engine::Log::Warning("[TaskCanticleExecute] " + Config::NodeName::Of(unit) +
                                            " stands on no cell; it is not repaired");
            continue;
        }
        // A unit at 12 of 20 gets 8 points in a full repair. With an amount of 10 it gets 10 here,
        // more than it lacks; the heal's clamped values are what decide below whether it is kept.
        const int points = amount ? *amount : maximum - health;
        // The heal is described through the damage classes: a target record without a source,
        // carrying one HEALTH figure. It has to be filled in before the next step moves it into
        // the heal.
        auto info = std::make_shared<Grids::TargetDestroyableInfo>(nullptr, cell, unit, std::vector<glm::vec3>{glm::vec3(0.0f)});
        info->SetResearcher(std::make_shared<Data::SkillBehaviourTargetInfo>());
        info->OverrideDamages({std::make_shared<Grids::HitInfoDamage>(points, points, Grids::DamageConstant::DAMAGE_TYPE::HEALTH)});
        auto heal = std::make_shared<Grids::HitInfoHeal>(std::move(info));
        if (heal->GetClampedValues().Contains(TYPE::HEALTH)) repairs.push_back({unit, std::move(heal)});
    }
    return repairs;
}

Brasswick::Engine::Routine TaskCanticleExecute::RunRepairs(std::vector<RepairInfo> repairs)
{
    // The list is the routine's own copy, since it is walked across suspensions. An empty list
    // ends the routine at once.
    for (const RepairInfo& repair : repairs) {
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRepair>(repair.target, repair.hitInfo));
    }
}

// Runs even when nothing was repaired, so a heal canticle keeps its closing wait of 2.0 in that
// case too.
Brasswick::Engine::Routine TaskCanticleExecute::EndHeal()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kHealEndWait));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
