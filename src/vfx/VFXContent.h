#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
}

namespace Cindral::Dungeon::Effects {

// Wires the visual effects' scene components into the component registry, so effect
// templates can name them.
class VFXContent {
public:
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components);
};

} // namespace Cindral::Dungeon::Effects
