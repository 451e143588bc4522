/*
 * Tracks hover, press and selection for a widget, tints its target graphic to match and finds the
 * neighbour a move leads to. Pointer and selection events set flags, from which CurrentState
 * derives one state and ApplyState picks the colour. Moves go through Find, which uses explicit
 * targets or searches the shared list that OnEnable and OnDisable maintain. PointerLocal and
 * PointerFraction give derived widgets the pointer's place on a rectangle.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIObjectPath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

glm::vec2 DirectionOf(MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Left: return {-1.0f, 0.0f};
    case MoveDirection::Right: return {1.0f, 0.0f};
    case MoveDirection::Up: return {0.0f, 1.0f};
    case MoveDirection::Down: return {0.0f, -1.0f};
    case MoveDirection::None: break;
    }
    return {0.0f, 0.0f};
}

// The point where a ray from the centre of the box in that direction leaves it.
glm::vec2 EdgePoint(const UIRect& box, glm::vec2 direction)
{
    // Picks half the width for a sideways direction and half the height otherwise, so the
    // direction must be a unit vector along one axis. A 100 by 40 box centred on the origin gives
    // (50, 0) for right.
    const glm::vec2 half = box.Size() * 0.5f;
    return box.Center() + direction * (direction.x != 0.0f ? half.x : half.y);
}

} // namespace

bool Selectable::IsInteractable() const
{
    return interactable && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

// The first match wins: a widget that is not interactable shows as disabled even while pressed,
// and hover shows only when it is neither pressed nor selected.
Selectable::State Selectable::CurrentState() const
{
    if (!IsInteractable()) return State::Disabled;
    if (pressed) return State::Pressed;
    if (selected) return State::Selected;
    if (hovered) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::TargetGraphic() const { return target.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) { target = graphic; }

void Selectable::ApplyState()
{
    // The colours are indexed by State, so their order must follow that enum.
    if (Graphic* graphic = target.Get()) graphic->SetTint(colors[static_cast<int>(CurrentState())]);
}

void Selectable::Select()
{
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
}

// Explicit targets are returned as they are, even when inactive; OnMove checks that before
// selecting one. Horizontal and Vertical reject moves across their axis and otherwise search as
// Automatic does.
Selectable* Selectable::Find(MoveDirection direction)
{
    switch (navigation.mode) {
    case Navigation::Mode::None: return nullptr;
    case Navigation::Mode::Explicit:
        switch (direction) {
        case MoveDirection::Up: return navigation.selectOnUp.Get();
        case MoveDirection::Down: return navigation.selectOnDown.Get();
        case MoveDirection::Left: return navigation.selectOnLeft.Get();
        case MoveDirection::Right: return navigation.selectOnRight.Get();
        case MoveDirection::None: return nullptr;
        }
        return nullptr;
    case Navigation::Mode::Horizontal:
        if (direction == MoveDirection::Up || direction == MoveDirection::Down) return nullptr;
        break;
    case Navigation::Mode::Vertical:
        if (direction == MoveDirection::Left || direction == MoveDirection::Right) return nullptr;
        break;
    case Navigation::Mode::Automatic: break;
    }
    return Automatic(DirectionOf(direction));
}

Selectable* Selectable::Automatic(glm::vec2 direction)
{
    const auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (!rect || direction == glm::vec2(0.0f)) return nullptr;
    // Distances start at the edge this widget is left by, in screen space, so rectangles under
    // different parents can be compared.
    const glm::vec2 from = EdgePoint(rect->ScreenRect(), direction);
    // Favour what lies straight ahead and near: score = along / distance squared.
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : all) {
        if (other == this || !other->IsInteractable() || other->navigation.mode == Navigation::Mode::None) continue;
        const auto* otherRect = other->GetGameObject()->GetComponent<RectTransform>();
        if (!otherRect) continue;
        const glm::vec2 to = otherRect->ScreenRect().Center() - from;
        const float along = glm::dot(direction, to);
        // Drops whatever lies behind or exactly beside the edge point. It also drops a centre that
        // coincides with that point, which keeps the division below from being zero by zero.
        if (along <= 0.0f) continue;
        const float score = along / glm::dot(to, to);
        // Moving right, an offset of (100, 0) scores 100 / 10000 = 0.01 and (200, 0) scores 0.005,
        // so the nearer wins. An offset of (50, 50) also scores 0.01; on such a tie the one
        // enabled earlier stays, as the comparison is strict.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    // With navigation mode None a press still counts as pressed but leaves the current selection
    // alone.
    if (navigation.mode != Navigation::Mode::None && eventData.eventSystem) {
        eventData.eventSystem->SetSelectedGameObject(GetGameObject(), true);
    }
    pressed = true;
    ApplyState();
}

// Does not ask IsInteractable, so a widget disabled during a press still has its pressed flag
// cleared on release.
void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    hovered = false;
    ApplyState();
}

void Selectable::OnSelect(BaseEventData&)
{
    selected = true;
    ApplyState();
}

void Selectable::OnDeselect(BaseEventData&)
{
    selected = false;
    ApplyState();
}

// The event is marked used only when the selection moves to an active target; otherwise it is left
// unused.
void Selectable::OnMove(AxisEventData& eventData)
{
    Selectable* next = Find(eventData.moveDir);
    if (next && next->IsActiveAndEnabled() && eventData.eventSystem) {
        eventData.Use();
        eventData.eventSystem->SetSelectedGameObject(next->GetGameObject());
    }
}

void Selectable::OnEnable() { all.push_back(this); }

// Leaving the list matters because Automatic follows its raw pointers. Hover and press are cleared
// here so that the widget does not come back enabled with a stale tint, and the event system is
// told to drop it if it was the selected object.
void Selectable::OnDisable()
{
    std::erase(all, this);
    hovered = pressed = false;
    EventSystem* events = EventSystem::Current();
    if (events && events->CurrentSelectedGameObject() == GetGameObject()) events->SetSelectedGameObject(nullptr);
}

Selectable* Selectable::ResolvePath(const std::string& path) const
{
    GameObject* found = UIObjectPath::Find(*GetGameObject(), path);
    return found ? found->GetComponent<Selectable>() : nullptr;
}

void Selectable::Start()
{
    // Same order as explicitPaths: up, down, left, right. LoadFields and CheckFieldPaths rely on
    // it too. A target already set by code is kept.
    ObjectRef<Selectable>* slots[4] = {&navigation.selectOnUp, &navigation.selectOnDown, &navigation.selectOnLeft,
                                       &navigation.selectOnRight};
    for (int i = 0; i < 4; ++i) {
        if (!explicitPaths[i].empty() && !*slots[i]) *slots[i] = ResolvePath(explicitPaths[i]);
    }
    if (!target) {
        if (auto* graphic = GetGameObject()->GetComponent<Graphic>()) target = graphic;
    }
    ApplyState();
}

// Reapplied every frame because the state can change without an event here, for instance through
// SetInteractable or a canvas group above.
void Selectable::Update() { ApplyState(); }

void Selectable::CheckFieldPaths(const FieldReader& fields) const
{
    static const char* names[4] = {"selectOnUp", "selectOnDown", "selectOnLeft", "selectOnRight"};
    for (int i = 0; i < 4; ++i) {
        const std::string& path = explicitPaths[i];
        // An empty path means no explicit target in that direction, which is allowed.
        if (path.empty()) continue;
        const GameObject* found = UIObjectPath::Find(*GetGameObject(), path);
        if (!found) fields.Fail(names[i], "no object '" + path + "' in the scene");
        if (!found->GetComponent<Selectable>()) fields.Fail(names[i], "object '" + path + "' is not selectable");
    }
}

void Selectable::LoadFields(const FieldReader& fields)
{
    interactable = fields.GetBool("interactable", interactable);
    // The result is cast to the mode, so the names must follow the order of Navigation::Mode.
    navigation.mode = static_cast<Navigation::Mode>(UIFields::Enum(
        fields, "navigation", {"None", "Horizontal", "Vertical", "Automatic", "Explicit"},
        static_cast<int>(navigation.mode)));
    explicitPaths[0] = fields.GetString("selectOnUp", explicitPaths[0]);
    explicitPaths[1] = fields.GetString("selectOnDown", explicitPaths[1]);
    explicitPaths[2] = fields.GetString("selectOnLeft", explicitPaths[2]);
    explicitPaths[3] = fields.GetString("selectOnRight", explicitPaths[3]);
    // In the order of State, as ApplyState indexes the colours by it.
    static const char* names[5] = {"normalColor", "highlightedColor", "pressedColor", "selectedColor", "disabledColor"};
    for (int i = 0; i < 5; ++i) colors[i] = UIFields::ReadColor(fields, names[i], colors[i]);
}

bool Selectable::PointerLocal(const RectTransform& rect, const PointerEventData& eventData, glm::vec2& local) const
{
    const Canvas* canvas = rect.GetGameObject()->GetComponentInParent<Canvas>(true);
    return rect.ScreenPointToLocalPoint(eventData.position, canvas ? canvas->EventCamera() : nullptr, local);
}

bool Selectable::PointerFraction(const RectTransform& rect, const PointerEventData& eventData, int axis, float span,
                                 float grab, float& out) const
{
    glm::vec2 local;
    if (!PointerLocal(rect, eventData, local)) return false;
    const UIRect box = rect.Rect();
    const float length = box.Size()[axis];
    // The handle's centre can travel only the length less the handle's own share. With length 200,
    // span 0.2, low edge -100, no grab and the pointer at 20, room is 160 and the result is (20 +
    // 100 - 20) / 160 = 0.625.
    const float room = length * (1.0f - span);
    // A span of 1 or a rectangle without length leaves no room, and dividing by it would give no
    // usable fraction.
    if (room <= 0.0f) return false;
    out = (local[axis] - grab - box.Min()[axis] - length * span * 0.5f) / room;
    return std::isfinite(out);
}

} // namespace Brasswick::Engine
