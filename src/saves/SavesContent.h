#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
}

namespace Cindral::Saves {

// Wires the saves' scene components into the component registry under their class names.
class SavesContent {
public:
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& components);
};

} // namespace Cindral::Saves
