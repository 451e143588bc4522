#pragma once

#include "blackbox/Task.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Exploration::Tasks {

// Spawns the player's deployed units for the exploration, out of sight: each at kParkingPosition,
// set up and initialised, its life set up when it has one, made inactive, added to the
// mission's roster and hidden. Unit i presents on the character lane 100000 + i, which its
// child tasks and actions inherit.
class TaskExploSpawnCindralEntities : public Blackbox::Tasks::Task {
public:
    static constexpr glm::vec3 kParkingPosition{10000.0f, 10000.0f, 10000.0f};

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
