#pragma once

#include "framework/Delegates/Delegate.h"
#include "framework/Delegates/Event.h"
#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::UI {

// One subscription of a sibling component to an event of a button, kept so that it is
// removed from the button it was made on (when that button still lives).
template <class... Args>
class UiButtonSubscription {
public:
    using ButtonEvent = Delegates::Event<Args...> UiButton::*;

    UiButtonSubscription(ButtonEvent event, Delegates::Delegate<Args...> callback)
        : event(event), callback(std::move(callback))
    {
    }

    // Null subscribes nothing.
    void Subscribe(UiButton* target)
    {
        Unsubscribe();
        if (!target) return;
        (target->*event).Add(callback);
        button = target;
    }
    void Unsubscribe()
    {
        if (UiButton* target = button.Get()) (target->*event).Remove(callback);
        button.Reset();
    }

private:
    ButtonEvent event;
    Delegates::Delegate<Args...> callback;
    Engine::ObjectRef<UiButton> button;
};

} // namespace Brasswick::UI
