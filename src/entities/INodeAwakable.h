#pragma once

#include "tasks/exploration/AWAKE_LEVEL.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {
class ITaskINodeAwakable;
}

namespace Cindral::Dungeon::Entities {

// An entity the awakening gauge wakes; not an INode. A null task means nothing to run.
class INodeAwakable {
public:
    virtual ~INodeAwakable() = default;
    virtual bool IsAwake() const = 0;
    virtual void SetAwake(bool value) = 0;
    // It wakes once the mission's alarm level reaches this one.
    virtual Exploration::AWAKE_LEVEL GetAwakeLevel() const = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() = 0;
};

} // namespace Cindral::Dungeon::Entities
