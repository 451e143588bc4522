#pragma once

#include "tasks/enemy/TaskSkillBuffTargetExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The shield generator's shield: once the timeline is empty, 1 s, its area effect spreads over the
// skill's range, then every unit in range gets the skill's buffs, each shown on a character lane
// of its own (a lightning bolt from the generator, the buff effect, one point of each armour
// announced), side by side; once the timeline is empty, 1 s.
class TaskSkillGeneratorShieldExecute : public TaskSkillBuffTargetExecute {
public:
    static constexpr float START_WAIT = 1.0f;
    static constexpr float LANE_WAIT = 0.8f;
    static constexpr float TEXT_DURATION = 2.0f;
    static constexpr float TEXT_WAIT = 2.0f;
    static constexpr float END_WAIT = 1.0f;
    static constexpr float LIGHTNING_HEIGHT = 0.7f;
    static constexpr const char* TERM_PHYSICAL = "Effects/HUD_Gain_Armor_Physic";
    static constexpr const char* TERM_ENERGY = "Effects/HUD_Gain_Armor_Energ";

    TaskSkillGeneratorShieldExecute() = default;
    TaskSkillGeneratorShieldExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillBuffTargetExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Units presented so far: the next one's lane.
    int index = 0;

protected:
    Brasswick::Engine::Routine BuffAdded(std::shared_ptr<Grids::TargetBuffableInfo> target) override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
