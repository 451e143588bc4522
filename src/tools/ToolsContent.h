#pragma once

namespace Brasswick::Engine {
class ComponentRegistry;
}

namespace Cindral::Tools {

// The makers' aids scenes and templates may name.
class ToolsContent {
public:
    static bool RegisterComponents(Brasswick::Engine::ComponentRegistry& registry);
};

} // namespace Cindral::Tools
