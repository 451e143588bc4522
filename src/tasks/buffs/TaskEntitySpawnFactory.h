#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <typeinfo>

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

// Brings an entity into the mission: the commander's spawn for a commander entity, the generic one
// for every other, then the battle objectives refreshed, in exploration too.
class TaskEntitySpawnFactory : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskEntitySpawnFactory(std::shared_ptr<Entities::IEntity> entity, glm::vec3 position,
                           std::function<void(Entities::IEntity*)> onSetup, bool initialize,
                           std::shared_ptr<Hub::EntityData> entityData);
    ~TaskEntitySpawnFactory() override;

    TaskEntitySpawnFactory& InjectData(std::shared_ptr<Saves::SavedNode> injectData, bool showBeforeInject);

    // The entity as a T; null without one. An entity of another type is the caller's error.
    template <class T>
    std::shared_ptr<T> GetEntity() const
    {
        if (!entity) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(entity);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    // Calls the caller's set-up with the entity, when there is one.
    template <class T>
    void OnSetup(T* spawned) const
    {
        if (onSetup) onSetup(spawned);
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Entities::IEntity> entity;
    glm::vec3 position;
    std::function<void(Entities::IEntity*)> onSetup;
    bool initialize;
    std::shared_ptr<Hub::EntityData> entityData;
    std::shared_ptr<Saves::SavedNode> injectData;
    bool showBeforeInject = false;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
