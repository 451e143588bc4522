#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace Cindral::Dungeon::Entities {
class Forgewright;
class IEntity;
}
namespace Cindral::Hub {
class EntityData;
}
namespace Cindral::Saves {
class SavedNode;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Spawns one entity of type T: its scene object made, a frame, named "<name> <n>" from this type's
// counter, the set-up called, placed, identified (the saved record's GUID, or a new one),
// initialised when asked and, unless a subclass does it itself, given its saved record. The
// counters live as long as the process, so names keep counting across missions and loads.
template <class T>
class TaskEntitySpawn : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskEntitySpawn(std::shared_ptr<T> entity, glm::vec3 position, std::function<void(T*)> onSetup, bool initialize,
                    std::shared_ptr<Hub::EntityData> entityData);
    ~TaskEntitySpawn() override;

    TaskEntitySpawn& InjectData(std::shared_ptr<Saves::SavedNode> injectData, bool showBeforeInject);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // One counter per T: every generic spawn shares one, every commander spawn the other.
    static inline int index = 0;

protected:
    // Shows the object first when asked (and waits for this task's lane to empty), then injects
    // the saved record into the node; nothing without a record.
    Brasswick::Engine::Routine InjectData();

    std::shared_ptr<T> entity;
    glm::vec3 position;
    std::function<void(T*)> onSetup;
    bool initialize;
    std::shared_ptr<Hub::EntityData> entityData;
    std::shared_ptr<Saves::SavedNode> injectData;
    bool showBeforeInject = false;
    // Set by a subclass that runs the injection itself.
    bool customInjectData = false;
};

extern template class TaskEntitySpawn<Entities::IEntity>;
extern template class TaskEntitySpawn<Entities::Forgewright>;

} // namespace Cindral::Dungeon::Buffs::Tasks
