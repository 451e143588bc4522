#include "ui/input/ControllerManager.h"

#include "platform/input/InputMapping.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/Cursor.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Cursor;
using Brasswick::Engine::EventSystem;

namespace {

void SetUiMouseInput(bool allowed)
{
    if (EventSystem* events = EventSystem::Current()) {
        events->Settings().allowMouseInput = allowed;
        events->Settings().allowMouseInputIfTouchSupported = allowed;
    }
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
    OnControllerTypeChange.Invoke(value);
}

const Brasswick::Engine::InputMapping* ControllerManager::Player()
{
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (!input || !input->Mapping().IsReady()) {
        return nullptr;
    }
    return &input->Mapping();
}

} // namespace Cindral::Dungeon::UI
