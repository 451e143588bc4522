#pragma once

namespace Brasswick::Engine {

class ComponentRegistry;

// Registers the UI toolkit's components under the names scenes use.
class UIComponents {
public:
    static void Register(ComponentRegistry& registry);
};

} // namespace Brasswick::Engine
