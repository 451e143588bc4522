/*
 * Declares the static variant of the shared summon, which answers the base's questions about
 * markers, counts, entity and sound but leaves both placement hooks at their empty defaults, so
 * its fireballs are not added to the turn order here.
 */
#pragma once

#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The star-god summons its static fireballs: onto free cells under its static spawn markers, up to the number alive it allows.
class TaskSkillOrrivaxSpawnFireballStaticExecute : public TaskSkillOrrivaxSpawnFireballExecute {
public:
    // The base appends "_REVERB_2d" to this path for the unattached twin, so a changed path needs
    // a matching event under that longer name as well.
    static constexpr const char* APPEARS_EVENT = "event:/ANIMATIONS_PERSONNAGES/FIREBALL_STATIC/M_Anim_FireballStatic_Appears";

    TaskSkillOrrivaxSpawnFireballStaticExecute() = default;
    TaskSkillOrrivaxSpawnFireballStaticExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillOrrivaxSpawnFireballExecute(owner, skill)
    {
    }

protected:
    // Used only as text in the base's log messages; the markers themselves come from Spawns.
    const char* SpawnsField() const override { return "fireballStaticSpawns"; }
    std::vector<Entities::NodeVexilOrrivaxFireballSpawn*> Spawns(const Entities::NodeVexilOrrivax& boss) const override;
    int LiveCount() const override;
    int ToSpawn(const Entities::NodeVexilOrrivax& boss) const override;
    int Max(const Entities::NodeVexilOrrivax& boss) const override;
    const char* EntityField() const override { return "fireballStaticEntity"; }
    std::shared_ptr<Entities::IEntity> SourceEntity(const Entities::NodeVexilOrrivax& boss) const override;
    bool IsKind(const Entities::IEntity* copy) const override;
    std::string AppearsEvent() const override { return APPEARS_EVENT; }
};

} // namespace Cindral::Dungeon::Enemy::Tasks
