#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "framework/UI/Buttons/UiButtonSubscription.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Brasswick::Engine {
class ContentAsset;
}
namespace Brasswick::GameSystems::Events {
class IGameEvent;
}

namespace Brasswick::UI {

class UiButton;

// Turns the trigger of the button beside it into a game event. While enabled it listens to
// the event without a callback, so it only fires it and is never called back.
class UiButtonTrigger : public Engine::Component {
public:
    // Authored ("triggerEvent", a GUID); kept alive while the trigger holds it.
    std::shared_ptr<Engine::ContentAsset> triggerEvent;

    // The button on the same object, looked up on first use; warns once when there is none.
    UiButton* Button();
    // The asset as a game event, resolved on first use; null (with one warning) when there is
    // no asset or it is not a game event.
    GameSystems::Events::IGameEvent* GameEvent();

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonTriggered();

    UiButtonReference<UiButton> refButton;
    UiButtonSubscription<> subscription{&UiButton::OnTriggered, {this, &UiButtonTrigger::OnButtonTriggered}};
    GameSystems::Events::IGameEvent* gameEvent = nullptr;
    bool gameEventLooked = false;
    // The event it listens to now, so the same one is left on disable.
    GameSystems::Events::IGameEvent* listening = nullptr;
};

} // namespace Brasswick::UI
