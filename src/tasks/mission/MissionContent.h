#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
}

namespace Cindral::Dungeon::Mission {

// Wires the mission's components (its music registry) into the platform and installs the
// mission's side of the task manager.
class MissionContent {
public:
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components);
};

} // namespace Cindral::Dungeon::Mission
