#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Brasswick::Engine {
class ContentAsset;
}
namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}

namespace Brasswick::GameSystems::Events {

// One subscription of a game event: its owner and its guards. A trigger calls the callback
// only while every context guard is in the top context layer and then every function guard,
// in the order added, returns true.
class GameEventData {
public:
    explicit GameEventData(const void* listener) : listener(listener) {}
    virtual ~GameEventData() = default;

    const void* listener;
    // Absent until the first guard of each kind is added.
    std::optional<std::vector<Engine::ContentAsset*>> gameContextConstraints;
    std::optional<std::vector<std::function<bool()>>> functionConstraints;

    // Null adds nothing.
    GameEventData& AddGameContextConstraint(Contexts::IGameContext* context);
    GameEventData& AddFunctionConstraint(std::function<bool()> function);

    bool CanTriggerEvent() const { return IsGameContextsValid() && IsFunctionsValid(); }
    bool IsGameContextsValid() const;
    bool IsFunctionsValid() const;

    // Set when the entry is unsubscribed, so a trigger already walking past it skips it.
    bool removed = false;
};

} // namespace Brasswick::GameSystems::Events
