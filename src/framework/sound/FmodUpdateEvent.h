#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Brasswick::Sound {

class FmodUpdateSubscription;

// The per-frame update an owner raises for the sounds that follow it, with its delta time.
// Subscribers are called in subscription order; one that subscribes during a raise is first
// called on the next, one that leaves during a raise is not called again.
class FmodUpdateEvent {
public:
    FmodUpdateEvent() = default;
    // Cancels every subscription still listening.
    ~FmodUpdateEvent();
    FmodUpdateEvent(const FmodUpdateEvent&) = delete;
    FmodUpdateEvent& operator=(const FmodUpdateEvent&) = delete;

    // The subscription lasts as long as the returned object (or until Unsubscribe).
    std::unique_ptr<FmodUpdateSubscription> Subscribe(std::function<void(float)> callback);
    // Ends a subscription of this event; anything else is ignored.
    void Unsubscribe(FmodUpdateSubscription& subscription);
    void Invoke(float deltaTime);
    std::size_t Count() const;

private:
    // Left slots are nulled during a raise and swept after it, so the raise's walk stays valid.
    std::vector<FmodUpdateSubscription*> subscriptions;
    int raising = 0;
};

} // namespace Brasswick::Sound
