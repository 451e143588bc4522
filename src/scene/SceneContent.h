#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
}

namespace Cindral::Scene {

// Registers the shared scene pieces: the commander sound asset type, and the sound components
// that any scene may place.
class SceneContent {
public:
    // False when a name was already taken.
    static bool Register(Brasswick::Engine::ContentRegistry& registry);
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& registry);
};

} // namespace Cindral::Scene
