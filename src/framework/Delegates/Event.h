#pragma once

#include "framework/Delegates/Delegate.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace Brasswick::Delegates {

// A list of callbacks raised in subscription order. Raising walks the list as it stood when the
// raise began, so callbacks may subscribe or unsubscribe while it runs; the change applies from
// the next raise. Subscriptions change rarely and raises happen every frame, so the list is
// copied when it changes and shared with the raises in progress: a raise allocates nothing.
template <class... Args>
class Event {
public:
    void Add(Delegate<Args...> callback)
    {
        if (!callback) return;
        auto next = callbacks ? std::make_shared<List>(*callbacks) : std::make_shared<List>();
        next->push_back(std::move(callback));
        callbacks = std::move(next);
    }
    // Removes the newest equal subscription; none is fine.
    void Remove(const Delegate<Args...>& callback)
    {
        if (!callbacks) return;
        auto found = std::find(callbacks->rbegin(), callbacks->rend(), callback);
        if (found == callbacks->rend()) return;
        auto next = std::make_shared<List>(*callbacks);
        next->erase(next->begin() + (std::distance(found, callbacks->rend()) - 1));
        callbacks = std::move(next);
    }
    // Adds the callback when `add` is set, removes it otherwise: one call serves both halves of a
    // subscribe and unsubscribe pair.
    void Wire(bool add, Delegate<Args...> callback)
    {
        if (add) {
            Add(std::move(callback));
        } else {
            Remove(callback);
        }
    }
    void Clear() { callbacks.reset(); }
    std::size_t Count() const { return callbacks ? callbacks->size() : 0; }

    void Invoke(Args... args) const
    {
        const std::shared_ptr<const List> snapshot = callbacks;
        if (!snapshot) return;
        for (const auto& callback : *snapshot) callback(args...);
    }

private:
    using List = std::vector<Delegate<Args...>>;
    std::shared_ptr<const List> callbacks;
};

} // namespace Brasswick::Delegates
