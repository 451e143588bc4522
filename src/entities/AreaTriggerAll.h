#pragma once

#include "entities/AreaTrigger.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {
class ITaskIAreaTriggerTask;
}

namespace Cindral::Dungeon::Entities {

// A trigger zone that fires the interactive objects it names, in its least form: it keeps what its
// placement hands it.
class AreaTriggerAll : public AreaTrigger {
public:
    std::vector<Brasswick::Engine::GameObject*> nodeInteractivesToTrigger;
    // The content task to run instead of firing the objects, or null.
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTriggerTask> task;
    bool deactiveVexilActivityUi = false;

    bool ActiveVexilActivityUI() const override { return !deactiveVexilActivityUi; }
};

} // namespace Cindral::Dungeon::Entities
