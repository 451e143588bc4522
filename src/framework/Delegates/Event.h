#pragma once

#include "framework/Delegates/Delegate.h"

#include <algorithm>
#include <vector>

namespace Brasswick::Delegates {

// A list of callbacks raised in subscription order. Raising walks a copy, so callbacks may
// subscribe or unsubscribe while it runs; the change applies from the next raise.
template <class... Args>
class Event {
public:
    void Add(Delegate<Args...> callback)
    {
        if (callback) callbacks.push_back(std::move(callback));
    }
    // Removes the newest equal subscription; none is fine.
    void Remove(const Delegate<Args...>& callback)
    {
        auto found = std::find(callbacks.rbegin(), callbacks.rend(), callback);
        if (found != callbacks.rend()) callbacks.erase(std::next(found).base());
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
    void Clear() { callbacks.clear(); }
    std::size_t Count() const { return callbacks.size(); }

    void Invoke(Args... args) const
    {
        const std::vector<Delegate<Args...>> snapshot = callbacks;
        for (const auto& callback : snapshot) callback(args...);
    }

private:
    std::vector<Delegate<Args...>> callbacks;
};

} // namespace Brasswick::Delegates
