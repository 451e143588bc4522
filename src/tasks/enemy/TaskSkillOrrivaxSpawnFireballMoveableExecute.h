#pragma once

#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The star-god summons its moving fireballs: onto free cells under its moving spawn markers, up to the number alive it allows; each new one joins the turn order with a fresh trail.
class TaskSkillOrrivaxSpawnFireballMoveableExecute : public TaskSkillOrrivaxSpawnFireballExecute {
public:
    static constexpr const char* APPEARS_EVENT = "event:/ANIMATIONS_PERSONNAGES/FIREBALL_MOVEABLE/M_Anim_FireballMoveable_Appears";

    TaskSkillOrrivaxSpawnFireballMoveableExecute() = default;
    TaskSkillOrrivaxSpawnFireballMoveableExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskSkillOrrivaxSpawnFireballExecute(owner, skill)
    {
    }

protected:
    const char* SpawnsField() const override { return "fireballMoveableSpawns"; }
    std::vector<Entities::NodeVexilOrrivaxFireballSpawn*> Spawns(const Entities::NodeVexilOrrivax& boss) const override;
    int LiveCount() const override;
    int ToSpawn(const Entities::NodeVexilOrrivax& boss) const override;
    int Max(const Entities::NodeVexilOrrivax& boss) const override;
    const char* EntityField() const override { return "fireballMoveableEntity"; }
    std::shared_ptr<Entities::IEntity> SourceEntity(const Entities::NodeVexilOrrivax& boss) const override;
    bool IsKind(const Entities::IEntity* copy) const override;
    std::string AppearsEvent() const override { return APPEARS_EVENT; }
    // Its trails are off while it is placed on its cell.
    void BeforePlaced(Entities::INode& fireball) override;
    // Joins the turn order; its trails are cleared and switched on again.
    void OnSpawned(Entities::INode& fireball) override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
