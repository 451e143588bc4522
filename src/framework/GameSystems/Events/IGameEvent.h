#pragma once

namespace Brasswick::GameSystems::Events {

// The untyped face of every game event: subscriptions without a callback, and a trigger with
// default payload values.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
    virtual void Listen(const void* listener) = 0;
    virtual void Unlisten(const void* listener) = 0;
    virtual void Trigger() = 0;
};

} // namespace Brasswick::GameSystems::Events
