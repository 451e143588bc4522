#pragma once

namespace Brasswick::Engine {
class ContentRegistry;
}

namespace Cindral::Hub {

// Wires the hub's asset types (missions, story characters) into the content registry.
class HubContent {
public:
    static bool Register(Brasswick::Engine::ContentRegistry& registry);
};

} // namespace Cindral::Hub
