#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
}

namespace Cindral::Hub {

// Wires the hub's asset types (missions, story characters, blueprints, ship skills, troop
// blueprints, the mission list) and its registries into the content and component registries.
class HubContent {
public:
    static bool Register(Brasswick::Engine::ContentRegistry& registry);
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components);
};

} // namespace Cindral::Hub
