#pragma once

#include <string_view>

namespace Brasswick::Engine {

// Implemented by components that take a clip's events: an animator hands every event it
// crosses to each component of its own game object that implements this, in component order.
// `function` is the event's function name (TriggerAnimatorEvent, TriggerSoundEvent or
// TriggerAnimationEvent), `argument` its text.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function, std::string_view argument) = 0;
};

} // namespace Brasswick::Engine
