#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
class StateBehaviourRegistry;
}

namespace Cindral::Scene {

// Registers the shared scene pieces: the commander sound asset type, the sound components
// that any scene may place, and the hooks the unit models' animation states carry.
class SceneContent {
public:
    // False when a name was already taken.
    static bool Register(Brasswick::Engine::ContentRegistry& registry);
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& registry);
    static bool RegisterStateBehaviours(Brasswick::Engine::StateBehaviourRegistry& registry);
};

} // namespace Cindral::Scene
