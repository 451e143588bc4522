#pragma once

#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class ContentRegistry;
}

namespace Cindral::Contexts {

// The game's context classes: their asset types, and a check that each has its definition.
class ContextsContent {
public:
    static const std::vector<std::string_view>& ClassNames();
    static bool Register(Brasswick::Engine::ContentRegistry& registry);
    // Logs an error naming each class whose definition did not load; the count of them.
    static int CheckDefinitions(const Brasswick::Engine::ContentRegistry& registry);
};

} // namespace Cindral::Contexts
