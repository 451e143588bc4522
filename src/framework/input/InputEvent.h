#pragma once

#include "framework/Delegates/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Brasswick::Input {

// The subscription model of the interpreters and of the mission's UI event bus: handlers
// with any number of typed arguments, called in subscription order. Handlers are comparable
// delegates, so Unlisten removes exactly the subscription of that object's method (the most
// recent one when it subscribed twice). Dispatch walks the handlers subscribed when it began;
// a handler that throws ends that dispatch.
//
// Input events are dispatched every frame and changed rarely, so the list is copied on
// change and shared with the dispatches in progress: a dispatch allocates nothing.
template <class... Args>
class InputEvent {
public:
    using Handler = Delegates::Delegate<Args...>;

    void Listen(Handler handler)
    {
        if (!handler) {
            return;
        }
        auto next = handlers ? std::make_shared<List>(*handlers) : std::make_shared<List>();
        next->push_back(std::move(handler));
        handlers = std::move(next);
    }
    // Removes the newest equal subscription; none is fine.
    void Unlisten(const Handler& handler)
    {
        if (!handlers) {
            return;
        }
        const auto found = std::find(handlers->rbegin(), handlers->rend(), handler);
        if (found == handlers->rend()) {
            return;
        }
        const auto index = std::distance(handlers->begin(), std::next(found).base());
        auto next = std::make_shared<List>(*handlers);
        next->erase(next->begin() + index);
        handlers = std::move(next);
    }
    void Dispatch(Args... args) const
    {
        if (!handlers) {
            return;
        }
        // Held for the walk: a handler may change the list meanwhile.
        const std::shared_ptr<const List> snapshot = handlers;
        for (const Handler& handler : *snapshot) {
            handler(args...);
        }
    }
    void Clean() { handlers.reset(); }
    std::size_t Count() const { return handlers ? handlers->size() : 0; }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> handlers;
};

} // namespace Brasswick::Input
