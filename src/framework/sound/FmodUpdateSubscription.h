#pragma once

#include <functional>

namespace Brasswick::Sound {

class FmodUpdateEvent;

// One listener of an owner's per-frame update. Whichever side goes first ends it: the
// subscription's destructor leaves the event, and the event's destructor cancels the
// subscription, so neither keeps a pointer to the other once it is gone.
class FmodUpdateSubscription {
public:
    ~FmodUpdateSubscription();
    FmodUpdateSubscription(const FmodUpdateSubscription&) = delete;
    FmodUpdateSubscription& operator=(const FmodUpdateSubscription&) = delete;

    // False once either side has ended it.
    bool IsActive() const { return event != nullptr; }
    void Cancel();

private:
    friend class FmodUpdateEvent;
    FmodUpdateSubscription(FmodUpdateEvent* event, std::function<void(float)> callback)
        : event(event), callback(std::move(callback))
    {
    }

    FmodUpdateEvent* event;
    std::function<void(float)> callback;
};

} // namespace Brasswick::Sound
