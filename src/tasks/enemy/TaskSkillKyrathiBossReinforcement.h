#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <string>

namespace Cindral::Dungeon::Enemy::Tasks {

// The rival sect's boss calls up to two servants, each a fresh copy of its record's servant
// entity, onto free cells the skill's targeting covers; they teleport in and join the turn order.
// Only the sect's boss can do it, and only with a free cell; it pays last, once the servants
// stand. A boss without its servant entity shows its call and brings nobody (unpaid).
class TaskSkillKyrathiBossReinforcement : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr int MAX_SERVANTS = 2;
    static constexpr float CAMERA_TOLERANCE = 2.0f;
    static constexpr float CAST_WAIT = 1.2f;
    static constexpr float SOUND_WAIT = 0.2f;
    static constexpr float APPEAR_WAIT = 0.4f;
    static constexpr float JOIN_WAIT = 0.5f;
    static constexpr const char* TELEPORT_OUT_EVENT = "event:/ANIMATIONS_PERSONNAGES/M_Anim_Perso_VFX_Teleportation_OUT";
    static constexpr const char* APPEARS_EVENT = "event:/ANIMATIONS_PERSONNAGES/FIREBALL_STATIC/M_Anim_FireballStatic_Appears";
    static constexpr const char* APPEARS_REVERB_EVENT =
        "event:/ANIMATIONS_PERSONNAGES/FIREBALL_STATIC/M_Anim_FireballStatic_Appears_REVERB_2d";

    TaskSkillKyrathiBossReinforcement() = default;
    TaskSkillKyrathiBossReinforcement(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    void AppendCameraOn(const glm::vec3& position);
};

} // namespace Cindral::Dungeon::Enemy::Tasks
