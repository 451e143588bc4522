#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "framework/UI/Buttons/UiButtonSubscription.h"
#include "platform/scene/Component.h"
#include "platform/ui/CallbackList.h"

#include <optional>

namespace Brasswick::UI {

class UiButton;

// Runs an authored callback list when the button beside it is triggered.
class UiButtonTriggerEngineEvent : public Engine::Component {
public:
    // Set when the fields give "engineEvent".
    std::optional<Engine::CallbackList<>> engineEvent;

    // The button on the same object, looked up on first use; warns once when there is none.
    UiButton* Button();

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void OnEnable() override { subscription.Subscribe(Button()); }
    void OnDisable() override { subscription.Unsubscribe(); }

private:
    void OnButtonTriggered();

    UiButtonReference<UiButton> refButton;
    UiButtonSubscription<> subscription{&UiButton::OnTriggered, {this, &UiButtonTriggerEngineEvent::OnButtonTriggered}};
};

} // namespace Brasswick::UI
