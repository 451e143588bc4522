#pragma once

#include "tasks/enemy/TaskSkillBuffTargetExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The eight-legged construct's device: after 0.3 s its area effect spreads over the skill's
// range, and once the timeline is empty every unit in range gets the skill's buffs, each shown on
// a character lane of its own (a lightning bolt from the construct, the buff effect and the
// energy armour gained), side by side; 1 s at the end.
class TaskSkillCrawlithWendriskExecute : public TaskSkillBuffTargetExecute {
public:
    static constexpr float START_WAIT = 0.3f;
    static constexpr float LANE_WAIT = 0.8f;
    static constexpr float TEXT_DURATION = 2.0f;
    static constexpr float TEXT_WAIT = 2.0f;
    static constexpr float END_WAIT = 1.0f;
    static constexpr float LIGHTNING_HEIGHT = 0.7f;
    static constexpr const char* TERM_ENERGY = "Effects/HUD_Gain_Armor_Energ";

    TaskSkillCrawlithWendriskExecute() = default;
    TaskSkillCrawlithWendriskExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillBuffTargetExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Units presented so far: the next one's lane.
    int index = 0;

protected:
    Brasswick::Engine::Routine BuffAdded(std::shared_ptr<Grids::TargetBuffableInfo> target) override;
    // The energy armour the skill's first BuffUpdateArmorEnergicalMax gives; 1 without one.
    int EnergyShown() const;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
