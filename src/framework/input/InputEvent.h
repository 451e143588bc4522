#pragma once

#include "framework/Delegates/Event.h"

#include <cstddef>
#include <utility>

namespace Brasswick::Input {

// The subscription model of the interpreters and of the mission's UI event bus: handlers
// with any number of typed arguments, called in subscription order. Handlers are comparable
// delegates, so Unlisten removes exactly the subscription of that object's method (the most
// recent one when it subscribed twice). Dispatch walks the handlers subscribed when it began;
// a handler that throws ends that dispatch.
template <class... Args>
class InputEvent {
public:
    using Handler = Delegates::Delegate<Args...>;

    void Listen(Handler handler) { OnAction.Add(std::move(handler)); }
    void Unlisten(const Handler& handler) { OnAction.Remove(handler); }
    void Dispatch(Args... args) const { OnAction.Invoke(args...); }
    void Clean() { OnAction.Clear(); }
    std::size_t Count() const { return OnAction.Count(); }

private:
    Delegates::Event<Args...> OnAction;
};

} // namespace Brasswick::Input
