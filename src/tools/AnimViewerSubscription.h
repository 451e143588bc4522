#pragma once

#include <functional>
#include <utility>

namespace Cindral::Tools {

// Undoes a subscription when it goes out of scope: kept in an event's routine, the listener it
// added ends with the routine, also when the viewer stops that routine half way.
class AnimViewerSubscription {
public:
    AnimViewerSubscription() = default;
    explicit AnimViewerSubscription(std::function<void()> undo) : undo(std::move(undo)) {}
    AnimViewerSubscription(AnimViewerSubscription&& other) noexcept : undo(std::exchange(other.undo, {})) {}
    AnimViewerSubscription& operator=(AnimViewerSubscription&& other) noexcept
    {
        if (this != &other) {
            End();
            undo = std::exchange(other.undo, {});
        }
        return *this;
    }
    AnimViewerSubscription(const AnimViewerSubscription&) = delete;
    AnimViewerSubscription& operator=(const AnimViewerSubscription&) = delete;
    ~AnimViewerSubscription() { End(); }

    void End()
    {
        if (auto call = std::exchange(undo, {})) call();
    }

private:
    std::function<void()> undo;
};

} // namespace Cindral::Tools
