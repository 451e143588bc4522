#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
}

namespace Cindral::Dungeon::UI {

// Wires the interface's asset types (the main menu's context) and its scene components (the
// window manager, the menu windows, the input-device detection and the controller legend) into
// the content and component registries.
class UIContent {
public:
    static bool Register(Brasswick::Engine::ContentRegistry& registry);
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components);
};

} // namespace Cindral::Dungeon::UI
