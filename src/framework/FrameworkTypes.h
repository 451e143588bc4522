#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
class ContentRegistry;
}

namespace Brasswick {

// Registers the framework's content asset types (the context and event registries and the
// two marker contexts) and the scene components its scenes may name.
class FrameworkTypes {
public:
    // False when a name was already taken.
    static bool RegisterAssets(Engine::ContentRegistry& registry);
    static bool RegisterComponents(Engine::ComponentRegistry& registry);
};

} // namespace Brasswick
