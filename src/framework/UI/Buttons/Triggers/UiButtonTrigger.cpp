/*
 * Fires an authored game event when the sibling button triggers. Enabling subscribes to the button
 * and listens to the event, and disabling undoes both. The event is resolved from the asset once,
 * and the cached pointer serves both listening and firing.
 */
#include "framework/UI/Buttons/Triggers/UiButtonTrigger.h"

#include "framework/GameSystems/Events/IGameEvent.h"
#include "framework/UI/Buttons/UiButton.h"
#include "platform/content/ContentAsset.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Brasswick::UI {

UiButton* UiButtonTrigger::Button() { return refButton.OnOwnObject(*this, "UiButtonTrigger", "button"); }

GameSystems::Events::IGameEvent* UiButtonTrigger::GameEvent()
{
    if (!gameEventLooked) {
        // Marked before the cast, so a failed lookup is remembered too and the warning is not
        // repeated on each trigger. The cast gives null both for a missing asset and for one of
        // another type.
        gameEventLooked = true;
        gameEvent = dynamic_cast<GameSystems::Events::IGameEvent*>(triggerEvent.get());
        if (!gameEvent) {
            std::string message = "[UiButtonTrigger] '" + GetGameObject()->Name() + "': ";
            message += triggerEvent ? "its trigger event is no game event" : "no trigger event";
            Engine::Log::Warning(message + "; it does nothing");
        }
    }
    return gameEvent;
}

void UiButtonTrigger::OnEnable()
{
    subscription.Subscribe(Button());
    if (GameSystems::Events::IGameEvent* event = GameEvent()) {
        event->Listen(this);
        listening = event;
    }
}

void UiButtonTrigger::OnDisable()
{
    subscription.Unsubscribe();
    if (listening) listening->Unlisten(this);
    listening = nullptr;
}

void UiButtonTrigger::OnButtonTriggered()
{
    if (GameSystems::Events::IGameEvent* event = GameEvent()) event->Trigger();
}

void UiButtonTrigger::LoadFields(const Engine::FieldReader& fields)
{
    if (fields.Has("triggerEvent")) {
        triggerEvent = fields.GetAsset("triggerEvent");
        // The cached pointer belongs to the previous asset, so the next GameEvent() must resolve
        // again.
        gameEventLooked = false;
    }
}

} // namespace Brasswick::UI
