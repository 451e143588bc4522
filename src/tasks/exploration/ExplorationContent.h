#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
}

namespace Cindral::Dungeon::Exploration {

// Wires the exploration's asset types and map-piece components into the platform.
class ExplorationContent {
public:
    static bool Register(Brasswick::Engine::ContentRegistry& registry);
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components);
};

} // namespace Cindral::Dungeon::Exploration
