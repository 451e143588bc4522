#pragma once

namespace Brasswick::Rendering {
class Engine3D;
}

namespace Cindral::Dungeon::Exploration {

// The exploration's manager; here only the mission's 3D view, none until a map is shown.
class DungeonManager {
public:
    static inline Brasswick::Rendering::Engine3D* engine3D = nullptr;
};

} // namespace Cindral::Dungeon::Exploration
