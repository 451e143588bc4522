#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The task rescans the cells at those positions on every grid of the battle, then flushes the
// path-finding graph.
void PlatformCellsRescan(Blackbox::Tasks::Task& task, const std::vector<glm::vec3>& positions);

} // namespace Cindral::Dungeon::Battle::Tasks
