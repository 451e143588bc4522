#pragma once

#include "framework/Delegates/Event.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace Cindral::Tools {

// Beside a viewed model's animator: the clips' key-frame calls of TriggerAnimatorEvent raise
// OnEvent, which the viewer's waiting events listen to. The event's name is not used.
class AnimViewerEventListener : public Brasswick::Engine::Component, public Brasswick::Engine::AnimationEventReceiver {
public:
    Brasswick::Delegates::Event<> OnEvent;

    void TriggerAnimatorEvent(const std::string& name);
    // Every listener replaced by `action`.
    void SetEvent(Brasswick::Delegates::Delegate<> action);
    void Clear() { OnEvent.Clear(); }

    void OnAnimationEvent(std::string_view function, std::string_view argument) override;
};

} // namespace Cindral::Tools
