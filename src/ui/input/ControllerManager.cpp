#include "ui/input/ControllerManager.h"

#include "framework/Utils/TimeManager.h"
#include "platform/input/InputDeviceKind.h"
#include "platform/input/InputMapping.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "ui/input/ControllerHelper.h"
#include "platform/window/Cursor.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Cursor;
using Brasswick::Engine::EventSystem;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::InputDeviceKind;
using Brasswick::Engine::ObjectRef;

namespace {

void SetUiMouseInput(bool allowed)
{
    if (EventSystem* events = EventSystem::Current()) {
        events->Settings().allowMouseInput = allowed;
        events->Settings().allowMouseInputIfTouchSupported = allowed;
    }
}

ObjectRef<ControllerHelper>& Helper()
{
    static ObjectRef<ControllerHelper> helper;
    return helper;
}

void SelectNow(GameObject* object)
{
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(object);
}

} // namespace

void ControllerManager::SetOverrideControllerType(CONTROLLER_TYPE value)
{
    overridedType = value;
    SetControllerType(value);
    switch (value) {
    case CONTROLLER_TYPE::MOUSE:
        SetUiMouseInput(true);
        Cursor::SetVisible(true);
        break;
    case CONTROLLER_TYPE::GAMEPAD:
        SetUiMouseInput(false);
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
    if (EventSystem* events = EventSystem::Current()) {
        events->Settings().submitActionId = GetActionId(ACTION::SUBMIT);
        events->Settings().cancelActionId = GetActionId(ACTION::CANCEL);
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

void ControllerManager::SetDetectedType(InputDeviceKind device)
{
    CONTROLLER_TYPE detected = CONTROLLER_TYPE::MOUSE;
    if (device == InputDeviceKind::Gamepad) detected = CONTROLLER_TYPE::GAMEPAD;
    else if (device == InputDeviceKind::Touch) detected = CONTROLLER_TYPE::TOUCH;
    const CONTROLLER_TYPE before = GetControllerType();
    type = detected;
    if (GetControllerType() != before) RaiseChange(GetControllerType());
}

void ControllerManager::SetSelectedObject(GameObject* object, int frameDelay)
{
    EventSystem* events = EventSystem::Current();
    if (GetControllerType() != CONTROLLER_TYPE::GAMEPAD || !events || !object) return;
    events->SetSelectedGameObject(nullptr);
    if (frameDelay <= 0) {
        SelectNow(object);
        return;
    }
    Brasswick::Utils::TimeManager::Delay(frameDelay, [target = ObjectRef<GameObject>(object)] {
        if (GameObject* alive = target.Get()) SelectNow(alive);
    });
}

bool ControllerManager::IsSelectableValid(GameObject* object)
{
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* selectable = object->GetComponent<Brasswick::Engine::Selectable>();
    return selectable && selectable->IsInteractable() &&
           selectable->GetNavigation().mode != Brasswick::Engine::Navigation::Mode::None;
}

std::vector<Brasswick::Engine::Selectable*> ControllerManager::GetAllSelectables()
{
    const auto& all = Brasswick::Engine::Selectable::AllSelectables();
    return {all.rbegin(), all.rend()};
}

void ControllerManager::AutoSelectObject()
{
    if (GetControllerType() != CONTROLLER_TYPE::GAMEPAD) return;
    for (Brasswick::Engine::Selectable* selectable : GetAllSelectables()) {
        if (IsSelectableValid(selectable->GetGameObject())) {
            SetSelectedObject(selectable->GetGameObject());
            return;
        }
    }
}

void ControllerManager::SetControllerHelper(ControllerHelper* helper)
{
    Helper() = helper;
    if (helper) helper->Setup();
}

ControllerHelper* ControllerManager::GetControllerHelper() { return Helper().Get(); }

void ControllerManager::OpenControllerHelper(ControllerHelperSkinId skin)
{
    ControllerHelper* helper = Helper().Get();
    if (!helper) return;
    helper->SetSkin(skin);
    if (GetControllerType() == CONTROLLER_TYPE::GAMEPAD) helper->Open();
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

void ControllerManager::ResetForTests()
{
    overridedType.reset();
    type = CONTROLLER_TYPE::MOUSE;
    Helper().Reset();
    controllerHelperIsOpened = false;
}

} // namespace Cindral::Dungeon::UI
