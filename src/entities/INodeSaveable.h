#pragma once

#include "saves/ISaveable.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {
class ITaskInjectData;
class ITaskLoadData;
class ITaskSaveData;
}

namespace Cindral::Dungeon::Entities {

class IEntity;

// A saved scene object of a mission. Not an INode: zones, cinematics and quick metal are
// saved without being grid entities. A null task means there is nothing to run.
class INodeSaveable : public virtual Saves::ISaveable {
public:
    virtual IEntity* GetEntity() const = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() = 0;
    virtual std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() = 0;
    // Run later in the same restore, after the grids are scanned again.
    virtual std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() = 0;
};

} // namespace Cindral::Dungeon::Entities
