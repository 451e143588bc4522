#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Cindral::Hub {

class EntityData;

// The static hover event a class of hub unit widgets shares. It holds its listeners weakly:
// a listener lives as long as the handle Add returns, so one whose owner is gone (and with it
// the handle) is never called, whether or not it unsubscribed.
class UIStarholdEntityHover {
public:
    using Listener = std::function<void(const std::shared_ptr<EntityData>&)>;
    using Handle = std::shared_ptr<const Listener>;

    // Keep the handle for as long as the listener may be called; drop it to unsubscribe.
    [[nodiscard]] Handle Add(Listener listener);
    // The listeners still held.
    std::size_t Count() const;
    // Calls the listeners held when the raise begins, in the order they were added.
    void Invoke(const std::shared_ptr<EntityData>& data);
    void Clear() { listeners.clear(); }

private:
    std::vector<std::weak_ptr<const Listener>> listeners;
};

} // namespace Cindral::Hub
