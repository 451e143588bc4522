#pragma once

#include "entities/AreaTrigger.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class AreaTriggerAllData;

// A zone that fires once, the first time a unit of one of its sides walks in: it executes the
// interactive objects it lists together and runs its content task. It has something to trigger
// while one of the objects can execute, or else while it has a task.
class AreaTriggerAll : public AreaTrigger {
public:
    AreaTriggerAll();
    ~AreaTriggerAll() override;

    AreaTriggerAllData& GetAreaTriggerAllData() const;

    bool HasSomethingToTrigger() const override;
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> Trigger() override;
    bool ActiveVexilActivityUI() const override;
};

} // namespace Cindral::Dungeon::Entities
