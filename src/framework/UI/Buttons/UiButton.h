#pragma once

#include "framework/Delegates/Event.h"
#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IMoveHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/ISubmitHandler.h"

#include <optional>

namespace Brasswick::Engine {
class BaseEventData;
class Selectable;
} // namespace Brasswick::Engine

namespace Brasswick::UI {

// The framework's button: sits beside a selectable widget on a UI object and turns the
// toolkit's pointer and selection callbacks into a visual state, a trigger and a per-event
// notification. Sibling components do the rest: constraints decide whether it is
// interactable, effects show each state, event components and triggers react.
class UiButton : public Engine::Component,
                 public Engine::IDeselectHandler,
                 public Engine::IMoveHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::ISelectHandler,
                 public Engine::ISubmitHandler,
                 public Engine::IInitializePotentialDragHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IDropHandler,
                 public Engine::IScrollHandler {
public:
    // Input never picks the two custom states; only SetOverridedState or SetState does.
    enum class STATE { NORMAL = 0, HIGHLIGHTED = 1, PRESSED = 2, DISABLED = 3, CUSTOM1 = 4, CUSTOM2 = 5 };

    // One value per toolkit callback.
    enum class EVENT {
        ON_DESELECT = 0,
        ON_MOVE = 1,
        ON_POINTER_CLICK = 2,
        ON_POINTER_DOWN = 3,
        ON_POINTER_ENTER = 4,
        ON_POINTER_EXIT = 5,
        ON_POINTER_UP = 6,
        ON_SELECT = 7,
        ON_SUBMIT = 8,
        ON_INITIALIZE_POTENTIAL_DRAG = 9,
        ON_BEGIN_DRAG = 10,
        ON_DRAG = 11,
        ON_END_DRAG = 12,
        ON_DROP = 13,
        ON_SCROLL = 14,
    };

    // The selectable on the same object, looked up on first use and kept; null (with one
    // warning) when there is none, and the button is then inert.
    Engine::Selectable* Selectable();
    // The selectable's interactable flag; false without a selectable.
    bool IsInteractable();

    // Recomputes interactability from the enabled constraints on this object.
    void RefreshButtonState();
    // Every enabled constraint on this object is valid (stops at the first invalid one).
    bool ConstraintsValid();

    // Applies a state, subject to the forced state and to interactability.
    void SetState(STATE newState);
    // Applies a state unconditionally: every effect hears (old, new), then `state`, then the event.
    void UpdateState(STATE newState);
    // Forces a state, or with none ends the forcing (the forced look stays until the next change).
    void SetOverridedState(std::optional<STATE> forced);
    // Forces the interactable flag, or with none ends the forcing. Either way it refreshes, and
    // a flag that moved shows its look (DISABLED, or NORMAL unless highlighted).
    void SetOverrideInteractable(std::optional<bool> forced);
    // Sends the toolkit's submit event to this object: every submit handler on it runs.
    void Submit();
    // Editor preview only; does nothing in the game.
    void PreviewStateChange() {}

    STATE GetState() const { return state; }
    bool IsOverridedState() const { return overridedState; }
    bool IsOverridedInteractable() const { return overridedInteractable; }
    bool CursorIsOver() const { return cursorIsOver; }
    bool CursorIsDown() const { return cursorIsDown; }
    bool IsInitialized() const { return isInitialized; }

    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnMove(Engine::AxisEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrop(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;

    void LoadFields(const Engine::FieldReader& fields) override;

    // Authored: ignore pointer input (and pointer-caused selection) entirely.
    bool disableMouse = false;
    // Authored for the editor preview only.
    STATE previewState = STATE::NORMAL;
    EVENT previewEvent = EVENT::ON_DESELECT;

    // Raised after every state application.
    Delegates::Event<STATE> OnStateUpdated;
    // Raised when the button is activated (click or submit while interactable).
    Delegates::Event<> OnTriggered;
    // Raised for every input callback the button hears, before it acts on it.
    Delegates::Event<UiButton*, EVENT, Engine::BaseEventData*> OnEventTriggered;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The state a change of interactability shows: DISABLED, or NORMAL unless highlighted.
    void ShowInteractable(bool interactable);

    UiButtonReference<Engine::Selectable> refSelectable;
    STATE state = STATE::NORMAL;
    bool overridedState = false;
    STATE overrideState = STATE::NORMAL;
    bool overridedInteractable = false;
    bool cursorIsOver = false;
    bool cursorIsDown = false;
    bool isInitialized = false;
};

} // namespace Brasswick::UI
