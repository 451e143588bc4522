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
    // Lets go of all the game keeps pointing into the content, before the registry goes: the
    // context system the configuration scene set up (with its contexts' singletons), the entity
    // factories, the units' behaviour trees, and the registry as the current one.
    static void ReleaseContent(Brasswick::Engine::ContentRegistry& registry);
};

} // namespace Cindral::Boot
