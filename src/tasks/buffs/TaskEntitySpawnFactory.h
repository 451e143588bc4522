#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace Cindral::Dungeon::Entities {
class IEntity;
}
namespace Cindral::Hub {
class EntityData;
}
namespace Cindral::Saves {
class SavedNode;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Brings an entity into the mission: spawns its object through the entity, names it with a
// running count, places it, gives it its identity (the saved node's GUID, or a new one), calls
// the set-up, initialises it when asked, injects the saved node when one is given (activating the
// object first when asked to show it before), shows it and refreshes the battle objectives.
// Here: every kind spawns through its entity, and the unit record is kept for the commanders'
// own spawn, which comes with the commander work.
class TaskEntitySpawnFactory : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskEntitySpawnFactory(std::shared_ptr<Entities::IEntity> entity, glm::vec3 worldPosition,
                           std::function<void(Entities::IEntity*)> setup, bool initialize,
                           std::shared_ptr<Hub::EntityData> entityData);
    ~TaskEntitySpawnFactory() override;

    TaskEntitySpawnFactory& InjectData(std::shared_ptr<Saves::SavedNode> savedNode, bool showBeforeInject);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Entities::IEntity> entity;
    glm::vec3 worldPosition;
    std::function<void(Entities::IEntity*)> setup;
    bool initialize;
    std::shared_ptr<Hub::EntityData> entityData;
    std::shared_ptr<Saves::SavedNode> savedNode;
    bool showBeforeInject = false;

    // Names stay unique for the whole run.
    static inline int spawnCount = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
