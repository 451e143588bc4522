#pragma once

#include "platform/scene/ObjectRef.h"
#include "tasks/buffs/TaskLoadData.h"

#include <vector>

namespace Brasswick::Engine {
class Transform;
}
namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored flying platform goes back to the start of the route it was on without carrying what
// stands on it, then takes its children and its nodes back, and its cells follow it. The route
// index comes from a file: one outside the routes falls back to the first route, and a platform
// without routes stays where it is with its cells as they are, each with a warning.
class TaskLoadDataFlyingPlatform : public TaskLoadData<Entities::FlyingPlatform> {
public:
    explicit TaskLoadDataFlyingPlatform(Entities::FlyingPlatform* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;

private:
    // The children detached from the platform's container while it moves.
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform>> children;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
