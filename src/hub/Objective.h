#pragma once

#include "platform/util/Guid.h"

namespace Cindral::Dungeon::Exploration {

// One objective of a mission, shown in the objectives panel and tied to the map's events.
// Here: its identity; its texts, conditions and rewards come with the mission objectives work.
class Objective {
public:
    Brasswick::Engine::Guid guid;
};

} // namespace Cindral::Dungeon::Exploration
