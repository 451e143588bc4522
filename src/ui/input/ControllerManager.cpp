/*
 * Decides which input device is active, tells the legend and the subscribers about it, and keeps a
 * UI element focused while the gamepad is in use. Each frame Update reads the devices and, unless
 * a type is forced, may switch between mouse and gamepad; both detected and forced changes go
 * through SetControllerType, which raises the event. The type, the override and the legend are
 * static and shared, while the pointer position kept for detection belongs to the component. Focus
 * requests are dropped unless the gamepad is the active type, so the type has to be set first.
 */
#include "ui/input/ControllerManager.h"

#include "framework/Utils/TimeManager.h"
#include "platform/input/InputMapping.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/InputModuleSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "platform/window/Cursor.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerManagerMapping.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Cursor;
using Brasswick::Engine::EventSystem;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::InputMapping;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Selectable;

namespace {

// Built on the first call. Callers test Get() each time, since the legend may be unset or gone.
ObjectRef<ControllerHelper>& Helper()
{
    static ObjectRef<ControllerHelper> helper;
    return helper;
}

void SelectNow(GameObject* object)
{
    EventSystem* events = EventSystem::Current();
    if (!events) return;
    events->SetSelectedGameObject(object);
    // Raised after the selection, so handlers that ask the event system find the new object.
    ControllerManager::OnGameObjectSelected.Invoke(object);
}

// Where an element sits on screen: the pivot of its rectangle (overlay canvas), else its
// position.
glm::vec2 ScreenPosition(GameObject& object)
{
    if (const auto* rect = object.GetComponent<Brasswick::Engine::RectTransform>()) {
        const Brasswick::Engine::UIRect screen = rect->ScreenRect();
        // With a minimum of (100, 50), a size of (200, 40) and a pivot of (0.5, 0.5) this gives
        // (200, 70).
        return screen.Min() + rect->Pivot() * screen.Size();
    }
    return glm::vec2(object.GetTransform().Position());
}

glm::vec2 PointerPosition()
{
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    return input ? input->GetMouse().Position() : glm::vec2(0.0f);
}

const char* MapActionName(ControllerManager::ACTION action)
{
    // Anything but SUBMIT reads as CANCEL, so NONE must be sorted out beforehand, as GetActionId
    // does.
    return action == ControllerManager::ACTION::SUBMIT ? "SUBMIT" : "CANCEL";
}

} // namespace

Brasswick::Engine::InputModuleSettings* ControllerManager::standaloneInputModule()
{
    EventSystem* events = EventSystem::Current();
    return events ? &events->Settings() : nullptr;
}

void ControllerManager::SetModuleMouseInput(bool allowed)
{
    if (Brasswick::Engine::InputModuleSettings* module = standaloneInputModule()) {
        module->allowMouseInput = allowed;
        module->allowMouseInputIfTouchSupported = allowed;
    }
}

void ControllerManager::SetOverrideControllerType(CONTROLLER_TYPE value)
{
    // Stored before the change is raised: handlers that call GetControllerType would otherwise
    // still get the previous override. They run before the mouse input and cursor are switched
    // below.
    overridedType = value;
    SetControllerType(value);
    switch (value) {
    case CONTROLLER_TYPE::MOUSE:
        SetModuleMouseInput(true);
        Cursor::SetVisible(true);
        break;
    case CONTROLLER_TYPE::GAMEPAD:
        SetModuleMouseInput(false);
        Cursor::SetVisible(false);
        break;
    case CONTROLLER_TYPE::TOUCH:
        Cursor::SetVisible(true);
        break;
    }
}

void ControllerManager::SetControllerType(CONTROLLER_TYPE value)
{
    type = value;
    if (Brasswick::Engine::InputModuleSettings* module = standaloneInputModule()) {
        // Looked up again on every set, because the ids depend on the gamepad model and the input
        // map present at that moment.
        module->submitActionId = GetActionId(ACTION::SUBMIT);
        module->cancelActionId = GetActionId(ACTION::CANCEL);
    }
    RaiseChange(value);
}

const Brasswick::Engine::InputMapping* ControllerManager::Player()
{
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (!input || !input->Mapping().IsReady() || input->GetGamepads().Count() == 0) {
        return nullptr;
    }
    return &input->Mapping();
}

int ControllerManager::GetActionId(ACTION action)
{
    // Gives 0, which is a real axis id, whereas a failed lookup below gives -1; the two results do
    // not mean the same.
    if (action == ACTION::NONE) return GetActionId(CONTROLLER_MAPPING::NONE);
    const GAMEPAD_TYPE model = GetGamepadType();
    if (model != GAMEPAD_TYPE::NONE && model != GAMEPAD_TYPE::UNKNOWN) {
        return GetActionId(ControllerManagerMapping::GetControllerMapping(action));
    }
    // An undetected model reads the map's own UI action, which binds the pad and the keys.
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    return input ? input->Mapping().ActionId(MapActionName(action)) : -1;
}

void ControllerManager::SetSelectedObject(GameObject* object, int frameDelay)
{
    EventSystem* events = EventSystem::Current();
    if (GetControllerType() != CONTROLLER_TYPE::GAMEPAD || !events || !object) return;
    // With a delay nothing stays selected in the meantime, so a stick push in that gap lets
    // RecoverFocus choose another element until the delayed one takes over.
    events->SetSelectedGameObject(nullptr);
    if (frameDelay <= 0) {
        SelectNow(object);
        return;
    }
    // Holds a reference that can be tested later, not the bare pointer, as the object may be
    // destroyed during the delay.
    Brasswick::Utils::TimeManager::Delay(frameDelay, [target = ObjectRef<GameObject>(object)] {
        if (GameObject* alive = target.Get()) SelectNow(alive);
    });
}

// Accepts null, so RecoverFocus can hand in the current selection unchecked.
bool ControllerManager::IsSelectableValid(GameObject* object)
{
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* selectable = object->GetComponent<Brasswick::Engine::Selectable>();
    return selectable && selectable->IsInteractable() &&
           selectable->GetNavigation().mode != Brasswick::Engine::Navigation::Mode::None;
}

ControllerManager::SelectableWalk::iterator::iterator(std::ptrdiff_t at) : index(at) { Settle(); }

Selectable* ControllerManager::SelectableWalk::iterator::operator*() const
{
    return Selectable::AllSelectables()[static_cast<std::size_t>(index)];
}

ControllerManager::SelectableWalk::iterator& ControllerManager::SelectableWalk::iterator::operator++()
{
    --index;
    Settle();
    return *this;
}

// Keeps the index inside the live list. If a walk at index 7 of 10 finds only 4 entries left, the
// step to 6 is pulled down to 3; an empty list gives -1, which equals end().
void ControllerManager::SelectableWalk::iterator::Settle()
{
    const auto count = static_cast<std::ptrdiff_t>(Selectable::AllSelectables().size());
    if (index >= count) index = count - 1;
    if (index < 0) index = -1;
}

ControllerManager::SelectableWalk::iterator ControllerManager::SelectableWalk::begin() const
{
    return iterator(static_cast<std::ptrdiff_t>(Selectable::AllSelectables().size()) - 1);
}

ControllerManager::SelectableWalk::iterator ControllerManager::SelectableWalk::end() const { return iterator(-1); }

bool ControllerManager::SelectableWalk::empty() const { return Selectable::AllSelectables().empty(); }

void ControllerManager::AutoSelectObject()
{
    if (GetControllerType() != CONTROLLER_TYPE::GAMEPAD || GetAllSelectables().empty()) return;
    for (Brasswick::Engine::Selectable* selectable : GetAllSelectables()) {
        if (IsSelectableValid(selectable->GetGameObject())) {
            // The walk runs downwards, so the valid element with the highest index wins.
            SetSelectedObject(selectable->GetGameObject());
            return;
        }
    }
}

void ControllerManager::SetControllerHelper(ControllerHelper* helper)
{
    Helper() = helper;
    // Clearing the legend also drops the wish to show it. Swapping in another legend keeps that
    // wish, so the new one opens at the next change to GAMEPAD.
    if (helper) helper->Setup();
    else controllerHelperIsOpened = false;
}

ControllerHelper* ControllerManager::GetControllerHelper() { return Helper().Get(); }

void ControllerManager::OpenControllerHelper(ControllerHelperSkinId skin)
{
    ControllerHelper* helper = Helper().Get();
    if (!helper) return;
    helper->SetSkin(skin);
    if (GetControllerType() == CONTROLLER_TYPE::GAMEPAD) helper->Open();
    // Set under any device: if a screen asks while the mouse is in use, the legend stays hidden
    // until RaiseChange opens it for the gamepad.
    controllerHelperIsOpened = true;
}

void ControllerManager::CloseControllerHelper()
{
    ControllerHelper* helper = Helper().Get();
    if (!helper) return;
    helper->Close();
    controllerHelperIsOpened = false;
}

void ControllerManager::HideControllerHelper()
{
    if (ControllerHelper* helper = Helper().Get()) helper->Hide();
}

void ControllerManager::RaiseChange(CONTROLLER_TYPE value)
{
    if (ControllerHelper* helper = Helper().Get()) {
        if (value == CONTROLLER_TYPE::GAMEPAD && controllerHelperIsOpened) helper->Open();
        else helper->Hide();
    }
    OnControllerTypeChange.Invoke(value);
}

// Being an override, TOUCH also stops detection: Update returns at once until another type is
// forced or the override is reset.
void ControllerManager::Initialize() { SetOverrideControllerType(CONTROLLER_TYPE::TOUCH); }

void ControllerManager::Update()
{
    const CONTROLLER_TYPE current = GetControllerType();
    if (current == CONTROLLER_TYPE::TOUCH) return;
    // The pad's readings need the input library and a pad: without them they do nothing.
    const InputMapping* player = Player();
    if (current == CONTROLLER_TYPE::GAMEPAD && player) CheckShoulderButtons(*player);
    // A forced type ends the frame here, so neither the pad nor the mouse can switch it.
    if (overridedType) {
        if (*overridedType == CONTROLLER_TYPE::GAMEPAD && player) RecoverFocus(*player);
        return;
    }
    // DetectMouse is asked before the player is tested, so the mouse can take over even after the
    // pad is unplugged. When it does, focus recovery is skipped for that frame.
    if (type == CONTROLLER_TYPE::MOUSE) {
        if (player) DetectGamepad(*player);
    } else if (type == CONTROLLER_TYPE::GAMEPAD && !DetectMouse() && player) {
        RecoverFocus(*player);
    }
}

bool ControllerManager::AnyStickPushed(const InputMapping& player)
{
    const CONTROLLER_MAPPING axes[] = {CONTROLLER_MAPPING::LEFT_STICK_HORIZONTAL, CONTROLLER_MAPPING::LEFT_STICK_VERTICAL,
                                       CONTROLLER_MAPPING::RIGHT_STICK_HORIZONTAL, CONTROLLER_MAPPING::RIGHT_STICK_VERTICAL};
    for (CONTROLLER_MAPPING axis : axes) {
        // No dead zone is applied here: a reading of 0.01 already counts as a push.
        if (player.GetAxis(GetActionId(axis)) != 0.0f) return true;
    }
    return false;
}

void ControllerManager::CheckShoulderButtons(const InputMapping& player)
{
    if (player.GetButtonDown(GetActionId(CONTROLLER_MAPPING::LEFT_SHOULDER_1))) {
        OnGamepadButtonDown.Invoke(CONTROLLER_MAPPING::LEFT_SHOULDER_1);
    }
    if (player.GetButtonDown(GetActionId(CONTROLLER_MAPPING::RIGHT_SHOULDER_1))) {
        OnGamepadButtonDown.Invoke(CONTROLLER_MAPPING::RIGHT_SHOULDER_1);
    }
}

void ControllerManager::DetectGamepad(const InputMapping& player)
{
    if (!player.GetAnyButton() && !AnyStickPushed(player)) return;
    Cursor::SetVisible(false);
    const glm::vec2 pointer = PointerPosition();
    // The point DetectMouse measures from. Were it left stale, a resting mouse could take control
    // back on the next frame.
    mousePosition = glm::vec3(pointer, 0.0f);
    SetModuleMouseInput(false);
    GameObject* nearest = nullptr;
    if (!GetAllSelectables().empty()) {
        float best = 0.0f;
        for (Selectable* selectable : GetAllSelectables()) {
            GameObject* object = selectable->GetGameObject();
            if (!IsSelectableValid(object)) continue;
            const float distance = glm::distance(pointer, ScreenPosition(*object));
            // The first valid element is taken whatever its distance; later ones must be strictly
            // nearer. At 120, 80 and 80 px the second wins.
            if (!nearest || distance < best) {
                nearest = object;
                best = distance;
            }
        }
    }
    // Must come before the focus call, which does nothing while the type is still MOUSE.
    SetControllerType(CONTROLLER_TYPE::GAMEPAD);
    if (nearest) SetSelectedObject(nearest, 0);
}

bool ControllerManager::DetectMouse()
{
    // Measures the total drift since the pad took over, not the movement per frame. From (300,
    // 200) to (306, 208) is exactly 10, which is enough to switch.
    if (glm::distance(PointerPosition(), glm::vec2(mousePosition)) < 10.0f) return false;
    Cursor::SetVisible(true);
    SetModuleMouseInput(true);
    SetControllerType(CONTROLLER_TYPE::MOUSE);
    return true;
}

void ControllerManager::RecoverFocus(const InputMapping& player)
{
    EventSystem* events = EventSystem::Current();
    if (!events || IsSelectableValid(events->CurrentSelectedGameObject())) return;
    // Only a stick brings the focus back; a button press with nothing valid selected leaves it
    // lost.
    if (AnyStickPushed(player)) AutoSelectObject();
}

void ControllerManager::ResetForTests()
{
    // Raises no event and keeps the subscribers; ClearControllerTypeChangeEvent removes those.
    overridedType.reset();
    type = CONTROLLER_TYPE::MOUSE;
    gamepadTypeOverride.reset();
    Helper().Reset();
    controllerHelperIsOpened = false;
}

} // namespace Cindral::Dungeon::UI
