#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

#include <cstdint>

namespace Brasswick::Engine {
class Button;
}

namespace Cindral::Dungeon::UI {

// The hub's simple state button over the toolkit's button on the same object: five looks,
// driven by the pointer, with a selected look that holds until unselected. It shows nothing
// itself: a plain one (the mission's pause commands) only keeps its state; each look derives
// and shows the state in RefreshState.
class UIButton : public Brasswick::Engine::Component,
                 public Brasswick::Engine::IPointerEnterHandler,
                 public Brasswick::Engine::IPointerExitHandler,
                 public Brasswick::Engine::IPointerDownHandler,
                 public Brasswick::Engine::IPointerUpHandler,
                 public Brasswick::Engine::IPointerClickHandler {
public:
    enum class STATE : std::int32_t { NORMAL = 0, HIGHLIGHTED = 1, PRESSED = 2, SELECTED = 3, DISABLED = 4 };

    // Ignored while the toolkit button is not interactable (or missing) or while selected.
    void SetState(STATE value);
    // Unselects; true: interactable, then NORMAL; false: DISABLED, then not interactable.
    void Enable(bool enable);
    // SELECTED, held until UnSelect.
    void Select();
    void UnSelect();

    STATE GetState() const { return state; }
    bool IsSelected() const { return isSelected; }
    // The toolkit button on this object, looked up once; null (one warning) without one.
    Brasswick::Engine::Button* Button();

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

protected:
    virtual void RefreshState(STATE) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    STATE state = STATE::NORMAL;
    bool isSelected = false;
    Brasswick::Engine::Button* button = nullptr;
    bool lookedUp = false;
};

} // namespace Cindral::Dungeon::UI
