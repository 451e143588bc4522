#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include <cstdint>

namespace Cindral::Dungeon::UI {

// The pointer-driven button of the game's screens: one of four states, driven by the pointer's
// enter, exit, down, up and click, and a latch that holds its highlighted look. It draws
// nothing: effect components on the same object listen to its state changes. Code subscribes
// to the plain events; scene authors fill the callback lists, raised with them.
class UIStateButton : public Brasswick::Engine::Component,
                      public Brasswick::Engine::IPointerEnterHandler,
                      public Brasswick::Engine::IPointerExitHandler,
                      public Brasswick::Engine::IPointerDownHandler,
                      public Brasswick::Engine::IPointerUpHandler,
                      public Brasswick::Engine::IPointerClickHandler {
public:
    enum class STATE : std::int32_t { NORMAL = 0, HIGHLIGHT = 1, PRESSED = 2, DISABLE = 3 };

    // Stores the state and raises OnChangeState, even when it does not change.
    void SetState(STATE value);
    // HIGHLIGHT, then the latch: the change's handlers still see the latch off.
    void ForceHighlight();
    // NORMAL from any state (DISABLE too), then the latch off.
    void ReleaseHighlight();
    bool IsForcedHighlight() const { return forceHighlight; }
    // DISABLE, then the effects on this object are switched off (they keep listening).
    void Disable();
    // NORMAL only out of DISABLE (any other state stays, unannounced); the effects back on.
    void Enable();
    // A press without the pointer (gamepad focus): no state or latch check.
    void TriggerPress();
    // Drops every OnPressed subscriber (screens that rebuild the button's action).
    void CleanOnPressed() { OnPressed.Clear(); }
    STATE GetState() const { return state; }

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Authored: pointer enter and exit are ignored entirely while DISABLE.
    bool disableEnterExitOnDisable = false;

    Brasswick::Delegates::Event<STATE> OnChangeState;
    // With the state before the enter changes it.
    Brasswick::Delegates::Event<STATE> OnEnter;
    Brasswick::Delegates::Event<> OnExit;
    // Every pointer up, whatever the state.
    Brasswick::Delegates::Event<> OnClicked;
    // A click of an enabled, unlatched button.
    Brasswick::Delegates::Event<> OnClicked2;
    Brasswick::Delegates::Event<> OnPressed;
    Brasswick::Delegates::Event<> OnDisablePressed;
    Brasswick::Engine::CallbackList<> PressedEvent{this};
    Brasswick::Engine::CallbackList<> enterEvent{this};
    Brasswick::Engine::CallbackList<> exitEvent{this};

protected:
    // Shows the authored state, once every effect has subscribed.
    void Start() override;
    void OnDisable() override;

private:
    // A pointer up or click on a disabled button: true when a handler enabled it meanwhile.
    bool DisabledPressGoesOn();
    void SwitchEffects(bool on);

    STATE state = STATE::NORMAL;
    bool forceHighlight = false;
};

} // namespace Cindral::Dungeon::UI
