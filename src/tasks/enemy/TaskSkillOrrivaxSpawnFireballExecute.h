#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class IEntity;
class INode;
class NodeVexilOrrivax;
class NodeVexilOrrivaxFireballSpawn;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// What the star-god's two summons share: count the fireballs of the kind alive, take the free
// cells under the kind's spawn markers in a random order, show the boss casting (camera on it,
// its special-ability trigger, 2.5 s), then bring each new fireball in on its cell, and end as
// every skill execution does. The kind says which markers, counts, entity and sounds. A copy of the
// entity that fails ends the use at once, unpaid; the fireballs already brought in stay.
class TaskSkillOrrivaxSpawnFireballExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr float CAMERA_TOLERANCE = 2.0f;
    static constexpr float CAST_WAIT = 2.5f;
    static constexpr float SPAWN_WAIT = 0.5f;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    TaskSkillOrrivaxSpawnFireballExecute() = default;
    TaskSkillOrrivaxSpawnFireballExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    // The kind's scene field and its markers on the boss.
    virtual const char* SpawnsField() const = 0;
    virtual std::vector<Entities::NodeVexilOrrivaxFireballSpawn*> Spawns(const Entities::NodeVexilOrrivax& boss) const = 0;
    // The kind's live count, and the record's per-use count and maximum.
    virtual int LiveCount() const = 0;
    virtual int ToSpawn(const Entities::NodeVexilOrrivax& boss) const = 0;
    virtual int Max(const Entities::NodeVexilOrrivax& boss) const = 0;
    // The record's field naming the kind's entity, that entity (none without one), and whether a
    // copy is an entity of the kind.
    virtual const char* EntityField() const = 0;
    virtual std::shared_ptr<Entities::IEntity> SourceEntity(const Entities::NodeVexilOrrivax& boss) const = 0;
    virtual bool IsKind(const Entities::IEntity* copy) const = 0;
    // The kind's appearing sound; its "_REVERB_2d" twin plays unattached.
    virtual std::string AppearsEvent() const = 0;
    // What the kind appends once its fireball is spawned, before it is placed on its cell.
    virtual void BeforePlaced(Entities::INode& /*fireball*/) {}
    // What the kind adds once its fireball stands on its cell, before the wait.
    virtual void OnSpawned(Entities::INode& /*fireball*/) {}

    // The entity's deep copy through the content serializer; none when it cannot be made.
    static std::shared_ptr<Entities::IEntity> DeepCopy(const std::shared_ptr<Entities::IEntity>& source);

private:
    Brasswick::Engine::Routine SpawnOn(Grids::GridNode* cell, std::shared_ptr<Entities::IEntity> entity,
                                       const Entities::NodeVexilOrrivax& boss);
    void AppendCameraOn(const glm::vec3& position);
};

} // namespace Cindral::Dungeon::Enemy::Tasks
