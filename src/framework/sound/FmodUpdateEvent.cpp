/*
 * Calls a list of subscriptions that it does not own: it keeps raw pointers, and each side clears
 * the other's link when it goes. Invoke counts itself in raising, and Unsubscribe reads that count
 * to choose between erasing a slot and nulling it.
 */
#include "framework/sound/FmodUpdateEvent.h"

#include "framework/sound/FmodUpdateSubscription.h"

#include <algorithm>

namespace Brasswick::Sound {

FmodUpdateEvent::~FmodUpdateEvent()
{
    for (FmodUpdateSubscription* subscription : subscriptions) {
        if (subscription) subscription->event = nullptr;
    }
}

std::unique_ptr<FmodUpdateSubscription> FmodUpdateEvent::Subscribe(std::function<void(float)> callback)
{
    // Plain new, because the constructor is private and make_unique is not a friend.
    std::unique_ptr<FmodUpdateSubscription> subscription(new FmodUpdateSubscription(this, std::move(callback)));
    subscriptions.push_back(subscription.get());
    return subscription;
}

void FmodUpdateEvent::Unsubscribe(FmodUpdateSubscription& subscription)
{
    if (subscription.event != this) return;
    subscription.event = nullptr;
    const auto found = std::find(subscriptions.begin(), subscriptions.end(), &subscription);
    if (found == subscriptions.end()) return;
    // With A, B and C listed, erasing A during its own callback would move B into slot 0, and the
    // walk would go on to C without calling B.
    if (raising > 0) {
        *found = nullptr;
    } else {
        subscriptions.erase(found);
    }
}

void FmodUpdateEvent::Invoke(float deltaTime)
{
    // Also swept when a callback throws.
    struct Raise {
        FmodUpdateEvent& event;
        explicit Raise(FmodUpdateEvent& event) : event(event) { ++event.raising; }
        ~Raise()
        {
            // A callback may raise the event again; only the outermost raise sweeps, when no walk
            // still uses the indices.
            if (--event.raising == 0) std::erase(event.subscriptions, nullptr);
        }
    } raise(*this);
    // Walked by index, since a Subscribe in a callback can reallocate the vector.
    const std::size_t count = subscriptions.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied: the callback may end its own subscription.
        if (FmodUpdateSubscription* subscription = subscriptions[i]) {
            const auto callback = subscription->callback;
            if (callback) callback(deltaTime);
        }
    }
}

std::size_t FmodUpdateEvent::Count() const
{
    return static_cast<std::size_t>(std::count_if(subscriptions.begin(), subscriptions.end(),
                                                  [](const FmodUpdateSubscription* s) { return s != nullptr; }));
}

} // namespace Brasswick::Sound
