#pragma once

#include "framework/Delegates/Delegate.h"
#include "framework/GameSystems/Events/GameEventData.h"

namespace Brasswick::GameSystems::Events {

// The entry of an event with payload types Args: a subscription and its callback (absent for
// subscriptions made through IGameEvent).
template <class... Args>
class GameEventEntry : public GameEventData {
public:
    GameEventEntry(const void* listener, Delegates::Delegate<Args...> callback)
        : GameEventData(listener), callback(std::move(callback))
    {
    }

    Delegates::Delegate<Args...> callback;
};

using GameEventData0 = GameEventEntry<>;
template <class A>
using GameEventData1 = GameEventEntry<A>;
template <class A, class B>
using GameEventData2 = GameEventEntry<A, B>;
template <class A, class B, class C>
using GameEventData3 = GameEventEntry<A, B, C>;
template <class A, class B, class C, class D>
using GameEventData4 = GameEventEntry<A, B, C, D>;

} // namespace Brasswick::GameSystems::Events
