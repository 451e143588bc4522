#pragma once

#include "framework/GameSystems/Events/IGameEvent.h"
#include "framework/GameSystems/ScriptableObjectSingleton.h"

namespace Brasswick::GameSystems::Events {

// Gives GameEvent its IGameEvent face. The typed event's own Listen, Unlisten and Trigger are
// static, and a static member cannot override, so the untyped calls are routed through
// private hooks that GameEvent fills in.
template <class T>
class GameEventBase : public ScriptableObjectSingleton<T>, public IGameEvent {
public:
    void Listen(const void* listener) override { ListenWithoutCallback(listener); }
    void Unlisten(const void* listener) override { UnlistenWithoutCallback(listener); }
    void Trigger() override { TriggerWithDefaults(); }

private:
    template <class, class...>
    friend class GameEvent;
    virtual void ListenWithoutCallback(const void* listener) = 0;
    virtual void UnlistenWithoutCallback(const void* listener) = 0;
    virtual void TriggerWithDefaults() = 0;
};

} // namespace Brasswick::GameSystems::Events
