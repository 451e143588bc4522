/*
 * Pairs a strong handle given to the subscriber with a weak entry kept in the list. Expired
 * entries are erased in Add, while Count and Invoke merely step over them, so the list may be
 * longer than Count reports.
 */
#include "hub/UIStarholdEntityHover.h"

#include <algorithm>

namespace Cindral::Hub {

UIStarholdEntityHover::Handle UIStarholdEntityHover::Add(Listener listener)
{
    // An empty function would throw std::bad_function_call once Invoke called it, so it gets a
    // null handle instead.
    if (!listener) return nullptr;
    std::erase_if(listeners, [](const std::weak_ptr<const Listener>& held) { return held.expired(); });
    auto handle = std::make_shared<const Listener>(std::move(listener));
    listeners.push_back(handle);
    return handle;
}

std::size_t UIStarholdEntityHover::Count() const
{
    return static_cast<std::size_t>(std::count_if(listeners.begin(), listeners.end(),
                                                  [](const std::weak_ptr<const Listener>& held) { return !held.expired(); }));
}

void UIStarholdEntityHover::Invoke(const std::shared_ptr<EntityData>& data)
{
    // Locked first: a listener may add or drop listeners, and each one called stays alive
    // until it returns.
    std::vector<Handle> live;
    live.reserve(listeners.size());
    for (const auto& held : listeners) {
        if (Handle listener = held.lock()) live.push_back(std::move(listener));
    }
    for (const Handle& listener : live) (*listener)(data);
}

} // namespace Cindral::Hub
