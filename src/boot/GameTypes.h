#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
class StateBehaviourRegistry;
}

namespace Cindral::Boot {

// Every content asset type and scene component of the game, framework included: what the game's
// start-up registers before it reads its content and opens its first scene.
class GameTypes {
public:
    // False when a name was already taken.
    static bool RegisterAssets(Brasswick::Engine::ContentRegistry& registry);
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& registry);
    // The state hooks animator controllers may name; before any controller is loaded.
    static bool RegisterStateBehaviours(Brasswick::Engine::StateBehaviourRegistry& registry);
};

} // namespace Cindral::Boot
