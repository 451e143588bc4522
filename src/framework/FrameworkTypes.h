#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
class StateBehaviourRegistry;
}

namespace Brasswick {

// Registers the framework's content asset types (the context and event registries and the
// two marker contexts), the scene components its scenes may name and the state hooks its
// animator controllers may name.
class FrameworkTypes {
public:
    // False when a name was already taken.
    static bool RegisterAssets(Engine::ContentRegistry& registry);
    static bool RegisterComponents(Engine::ComponentRegistry& registry);
    static bool RegisterStateBehaviours(Engine::StateBehaviourRegistry& registry);
};

} // namespace Brasswick
