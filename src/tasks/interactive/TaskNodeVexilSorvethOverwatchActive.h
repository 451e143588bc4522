#pragma once

#include "blackbox/TaskItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Puts the sniper on overwatch towards the watched point: any running overwatch ends first, the
// sniper then watches along the point minus its position, and its zone is built and armed.
class TaskNodeVexilSorvethOverwatchActive : public Blackbox::Tasks::TaskItem<Entities::NodeVexilSorveth*> {
public:
    TaskNodeVexilSorvethOverwatchActive(Entities::NodeVexilSorveth* sorveth, glm::vec3 watchedPoint)
        : TaskItem(sorveth), watchedPoint(watchedPoint)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    glm::vec3 watchedPoint;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
