#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IMoveHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/MoveDirection.h"
#include "platform/ui/Navigation.h"
#include "platform/util/Color.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Brasswick::Engine {

class Graphic;
class RectTransform;

// Base of the widgets the player operates: interactable (also through canvas groups above
// it), the selection on pointer down, navigation to neighbours, and a colour tint of its
// target graphic per state (normal, highlighted, pressed, selected, disabled).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsHighlighted() const { return hovered; }
    bool IsPressed() const { return pressed; }

    Navigation& GetNavigation() { return navigation; }
    void SetNavigation(const Navigation& value) { navigation = value; }
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // The selectable a move in that direction goes to (null: none).
    Selectable* FindSelectableOnUp() { return Find(MoveDirection::Up); }
    Selectable* FindSelectableOnDown() { return Find(MoveDirection::Down); }
    Selectable* FindSelectableOnLeft() { return Find(MoveDirection::Left); }
    Selectable* FindSelectableOnRight() { return Find(MoveDirection::Right); }
    Selectable* Find(MoveDirection direction);
    void Select();

    // Every active-and-enabled selectable, in the order they became so.
    static const std::vector<Selectable*>& AllSelectables() { return all; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void LoadFields(const FieldReader& fields) override;
    // The explicit navigation targets ("selectOnUp" ...) must each name a selectable object of
    // the scene; one that names nothing is a load error, not a move that silently goes nowhere.
    void CheckFieldPaths(const FieldReader& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    // Tints the target graphic for the current state.
    void ApplyState();
    // The pointer in `rect`'s local space, through its canvas's event camera (false: it
    // misses the rect's plane).
    bool PointerLocal(const RectTransform& rect, const PointerEventData& eventData, glm::vec2& local) const;
    // Where a handle taking `span` (0..1) of `rect` along `axis` sits when its centre is at
    // the pointer less `grab`: 0 at the low end, 1 at the high end, not clamped. Sliders use a
    // zero span and grab; false when the pointer misses or no room is left to move in.
    bool PointerFraction(const RectTransform& rect, const PointerEventData& eventData, int axis, float span,
                         float grab, float& out) const;

private:
    Selectable* Automatic(glm::vec2 direction);
    Selectable* ResolvePath(const std::string& path) const;

    static inline std::vector<Selectable*> all;

    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
    Navigation navigation;
    ObjectRef<Graphic> target;
    // Explicit targets named in content, resolved on Start.
    std::string explicitPaths[4];
    Color colors[5] = {{1, 1, 1, 1}, {0.96f, 0.96f, 0.96f, 1}, {0.78f, 0.78f, 0.78f, 1}, {0.96f, 0.96f, 0.96f, 1},
                       {0.78f, 0.78f, 0.78f, 0.5f}};
};

} // namespace Brasswick::Engine
