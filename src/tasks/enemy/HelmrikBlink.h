#pragma once

#include "platform/routines/Routine.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}
namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The pieces the bodyguard's moves are made of: the blink-shift dissolve (toward 0) or return
// (toward 1) of one unit with its teleport sounds, and the instant teleport onto a position
// that frees the cells left and blocks the cells taken.
class HelmrikBlink {
public:
    static std::shared_ptr<Blackbox::Steps::IStep> Phase(Entities::INode* unit, float duration, float target);
    // The teleport as an action of the task; with `refresh`, then the unit's state refreshed
    // (both refresh flags) as a child task, to its end.
    static Brasswick::Engine::Routine Teleport(Blackbox::Tasks::Task& task, Entities::INode* unit, glm::vec3 position, bool refresh);
};

} // namespace Cindral::Dungeon::Enemy::Tasks
