#pragma once

#include "blackbox/Task.h"
#include "tasks/exploration/ITaskExploSetupEventObjective.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Places a mission's own events (those of no objective) on a freshly generated map, by the
// same rules as an objective's events; `fail` tells whether one found no room.
class TaskExploEventCustomEvents : public Blackbox::Tasks::Task, public virtual ITaskExploSetupEventObjective {
public:
    explicit TaskExploEventCustomEvents(std::vector<std::shared_ptr<DungeonEvent>> events);

    void SetMap(Map* value) override { map = value; }
    void SetMission(std::shared_ptr<Hub::Mission> value) override;
    bool Fail() const override { return fail; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::vector<std::shared_ptr<DungeonEvent>> events;
    std::shared_ptr<Hub::Mission> mission;
    Map* map = nullptr;
    bool fail = false;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
