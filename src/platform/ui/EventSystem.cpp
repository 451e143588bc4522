/*
 * Turns one frame of input into handler calls through ExecuteEvents. Process starts the source's
 * frame, makes the one-time first selection, then routes the pointer and last the keys, so keys
 * act on the selection that this frame's presses left. One ray cast gives the hit shared by hover,
 * the three buttons and the wheel, while the press and drag state of a button lives in its entry
 * of pointers from press to release. Handlers may change the selection or the drag in the middle
 * of this, which is why references are read again between events.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IMoveHandler.h"
#include "platform/ui/ISubmitHandler.h"
#include "platform/ui/ICancelHandler.h"
#include "platform/ui/UIGraphicOrder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Brasswick::Engine {

namespace {

// The object counts as its own ancestor, so moving from a parent to its child makes the parent the
// common object and sends it no exit.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object)
{
    for (const GameObject* at = object; at; at = at->Parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

} // namespace

EventSystem::EventSystem()
{
    // The index serves as the InputButton value here and as the button number asked of the input
    // source in ProcessButton, so the two numberings must agree.
    for (int i = 0; i < 3; ++i) {
        pointers[i].eventSystem = this;
        pointers[i].button = static_cast<PointerEventData::InputButton>(i);
    }
}

// The static list holds raw pointers, so a system must leave it before it dies; erasing one that
// OnDisable has already removed does nothing.
EventSystem::~EventSystem() { std::erase(enabledSystems, this); }

EventSystem* EventSystem::Current() { return enabledSystems.empty() ? nullptr : enabledSystems.front(); }

void EventSystem::OnEnable()
{
    // Joining at the back leaves an already enabled system as Current(); one that is disabled and
    // enabled again loses its place to the others.
    enabledSystems.push_back(this);
    // A windowed game answers the player's devices; headless runs keep the scripted source.
    if (!external) {
        if (Application* app = Application::Current(); app && !app->IsHeadless()) {
            external = &app->UIInput();
        }
    }
}

void EventSystem::OnDisable() { std::erase(enabledSystems, this); }

void EventSystem::SetSelectedGameObject(GameObject* object, bool byPointer)
{
    if (selecting) return;
    // Selecting the same object again sends no events and only updates how it was selected.
    if (selected.Get() == object) {
        selectedByPointer = byPointer;
        return;
    }
    selecting = true;
    // A selection made by a pointer carries pointer data, so handlers can tell it from a
    // keyboard or code selection.
    PointerEventData pointerData(this);
    BaseEventData plainData(this);
    BaseEventData& data = byPointer ? pointerData : plainData;
    // The old object is still the current selection while its deselect handlers run, and the new
    // one already is when its select handlers run. A handler that tries to change the selection in
    // between is ignored through the selecting flag.
    if (GameObject* old = selected.Get()) ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
    selected = object;
    selectedByPointer = byPointer;
    if (object) ExecuteEvents::Execute(object, data, &ISelectHandler::OnSelect);
    selecting = false;
}

void EventSystem::RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) const
{
    // A query can come at any time, so the order is brought up to date first; ProcessPointer casts
    // against the order as it stands.
    UIGraphicOrder::Refresh();
    UIGraphicOrder::Raycast(screen, out);
}

void EventSystem::Process()
{
    IUIInputSource& input = Input();
    input.BeginFrame();
    if (!started) {
        started = true;
        if (!selected && firstSelected) SetSelectedGameObject(firstSelected.Get());
    }
    if (settings.allowMouseInput) ProcessPointer();
    ProcessNavigation();
}

void EventSystem::Hover(PointerEventData& data, GameObject* target)
{
    GameObject* old = data.pointerEnter.Get();
    if (old == target) return;
    // Exit from the old object up to (not including) the first ancestor the new one shares.
    std::erase_if(data.hovered, [](const ObjectRef<GameObject>& ref) { return !ref; });
    // With A and B both inside a panel, going from A to B exits A and enters B, and the panel
    // hears nothing. With a null target no common object is found, so the whole chain up to the
    // root gets the exit.
    GameObject* common = nullptr;
    for (GameObject* at = old; at && target; at = at->Parent()) {
        if (IsAncestorOrSelf(at, target)) {
            common = at;
            break;
        }
    }
    for (GameObject* at = old; at && at != common; at = at->Parent()) {
        ExecuteEvents::Execute(at, data, &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, ObjectRef<GameObject>(at));
    }
    // Set between the two passes: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    data.pointerEnter = target;
    // The chain is gathered before any handler runs, so one that reparents an object can't alter
    // which objects are entered. The innermost object comes first.
    std::vector<GameObject*> entering;
    for (GameObject* at = target; at && at != common; at = at->Parent()) entering.push_back(at);
    for (GameObject* at : entering) {
        ExecuteEvents::Execute(at, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(at);
    }
}

void EventSystem::ProcessPointer()
{
    IUIInputSource& input = Input();
    const glm::vec2 position = input.PointerPosition();
    UIGraphicOrder::Raycast(position, hits);
    const RaycastResult cast = hits.empty() ? RaycastResult{} : hits.front();
    pointerOver = cast.IsValid();
    GameObject* hit = cast.gameObject;
    // All three buttons get the same position and cast, but the wheel goes to the left entry
    // alone, so one turn isn't reported three times.
    for (int button = 0; button < 3; ++button) {
        PointerEventData& data = pointers[button];
        data.delta = position - lastPosition;
        data.position = position;
        data.pointerCurrentRaycast = cast;
        data.scrollDelta = button == 0 ? input.ScrollDelta() : glm::vec2(0.0f);
    }
    lastPosition = position;
    Hover(pointers[0], hit);
    for (int button = 0; button < 3; ++button) ProcessButton(button, hit, cast);
    PointerEventData& left = pointers[0];
    if (left.scrollDelta != glm::vec2(0.0f)) ExecuteEvents::ExecuteHierarchy(hit, left, &IScrollHandler::OnScroll);
}

void EventSystem::ProcessButton(int button, GameObject* hit, const RaycastResult& cast)
{
    IUIInputSource& input = Input();
    PointerEventData& data = pointers[button];
    if (input.ButtonDown(button)) {
        data.eligibleForClick = true;
        data.delta = glm::vec2(0.0f);
        data.dragging = false;
        data.useDragThreshold = true;
        // The origin for the drag threshold, fixed until the next press of this button.
        data.pressPosition = data.position;
        data.pointerPressRaycast = cast;
        // Pressing somewhere that does not take the selection clears it.
        if (GameObject* selector = ExecuteEvents::GetEventHandler<ISelectHandler>(hit); selector != selected.Get()) {
            SetSelectedGameObject(nullptr, true);
        }
        GameObject* pressed = ExecuteEvents::ExecuteHierarchy(hit, data, &IPointerDownHandler::OnPointerDown);
        if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        const double now = Time::UnscaledTime();
        // The time is compared with the previous press, not the first of the series: presses on
        // one object at 1.0, 1.2 and 1.4 s count 1, 2, 3, and one at 1.8 s starts again at 1. A
        // press that nothing takes leaves pressed null and always counts 1.
        if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = pressed;
        data.rawPointerPress = hit;
        data.lastPress = pressed;
        // Looked up apart from the press target, so a press can go to a button while the drag goes
        // to an ancestor that handles drags.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        if (GameObject* drag = data.pointerDrag.Get()) {
            // Runs after useDragThreshold was set to true, so a handler can turn it off for this
            // press and have the drag begin without the distance.
            ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    // Drag: begins past the threshold, then follows every move.
    if (GameObject* drag = data.pointerDrag.Get(); drag && input.ButtonHeld(button) && !input.ButtonUp(button)) {
        if (!data.dragging) {
            // At the default threshold of 10, a press at (100, 100) becomes a drag at (106, 108),
            // since the length of (6, 8) is exactly 10. The release frame is excluded above, so a
            // drag can't begin in it.
            const float moved = glm::length(data.position - data.pressPosition);
            if (!data.useDragThreshold || moved >= static_cast<float>(dragThreshold)) {
                ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
                data.dragging = true;
            }
        }
        if (data.dragging && data.IsPointerMoving()) {
            // Once another object is being dragged, the pressed one gets its up event early and
            // can no longer be clicked. When the same object takes both press and drag, it keeps
            // the press and may still get a click on release.
            if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
                ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
                data.eligibleForClick = false;
                data.pointerPress = nullptr;
                data.rawPointerPress = nullptr;
            }
            // Checked again because the begin-drag and pointer-up handlers have run since the
            // reference was read.
            if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
        }
    }
    if (input.ButtonUp(button)) {
        if (GameObject* press = data.pointerPress.Get()) ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
        GameObject* clicker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        GameObject* press = data.pointerPress.Get();
        // A click takes precedence over a drop: a dragged object that also took the press and is
        // released over itself gets the click, and no drop is sent.
        if (press && press == clicker && data.eligibleForClick) {
            ExecuteEvents::Execute(press, data, &IPointerClickHandler::OnPointerClick);
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy(hit, data, &IDropHandler::OnDrop);
        }
        // Comes after the drop, so the dragged object can tell at the end of the drag whether a
        // target took it.
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
            ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
        }
        // Cleared only after all release events, whose handlers may read these values. lastPress
        // and clickTime stay, as the next press needs them to count clicks.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.dragging = false;
        data.pointerDrag = nullptr;
    }
}

void EventSystem::ProcessNavigation()
{
    IUIInputSource& input = Input();
    GameObject* target = selected.Get();
    const glm::vec2 axis = input.MoveAxis();
    if (!target) {
        // Nothing selected: the first move or submit selects the default entry and does no more.
        GameObject* first = firstSelected.Get();
        if (first && first->ActiveInHierarchy() && (axis != glm::vec2(0.0f) || input.SubmitDown())) {
            SetSelectedGameObject(first);
        }
        return;
    }
    if (axis != glm::vec2(0.0f)) {
        AxisEventData data(this);
        data.moveVector = axis;
        // The larger component picks the direction and a tie goes to the horizontal: (0.5, 0.5) is
        // Right, (-0.2, 0.7) is Up.
        if (std::abs(axis.x) >= std::abs(axis.y)) data.moveDir = axis.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
        else data.moveDir = axis.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
        ExecuteEvents::Execute(target, data, &IMoveHandler::OnMove);
        // The move may have changed the selection, so a submit in the same frame goes to the newly
        // selected object, or nowhere if the selection was cleared.
        target = selected.Get();
    }
    if (target && input.SubmitDown()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(target, data, &ISubmitHandler::OnSubmit);
        target = selected.Get();
    }
    if (target && input.CancelDown()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(target, data, &ICancelHandler::OnCancel);
    }
}

void EventSystem::LoadFields(const FieldReader& fields)
{
    // Goes through the setter so that a negative value becomes 0, at which a drag begins without
    // any movement.
    SetPixelDragThreshold(fields.GetInt("pixelDragThreshold", dragThreshold));
    settings.submitActionId = fields.GetInt("submitActionId", settings.submitActionId);
    settings.cancelActionId = fields.GetInt("cancelActionId", settings.cancelActionId);
    settings.allowMouseInput = fields.GetBool("allowMouseInput", settings.allowMouseInput);
    settings.allowMouseInputIfTouchSupported
        = fields.GetBool("allowMouseInputIfTouchSupported", settings.allowMouseInputIfTouchSupported);
}

} // namespace Brasswick::Engine
