#include "scene/SequenceClipInput.h"

#include "platform/core/Application.h"
#include "platform/input/InputMapping.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/input/InputSystem.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Scene {

using Brasswick::Engine::InputSystem;
using Brasswick::Engine::KeyCode;
using Dungeon::UI::ControllerManager;

namespace {

const Brasswick::Engine::InputMapping* Player() { return ControllerManager::Player(); }

int Action(ControllerManager::ACTION action) { return ControllerManager::GetActionId(action); }

} // namespace

bool SequenceClipInput::GetAnyKey()
{
    const InputSystem* input = InputSystem::Current();
    if (input && (input->GetKeyboard().AnyKeyHeld() || input->GetMouse().AnyButtonHeld())) return true;
    const auto* player = Player();
    if (!player) return false;
    if (player->GetButton(Action(ControllerManager::ACTION::SUBMIT))) return false;
    if (player->GetAnyButton()) return true;
    using MAPPING = ControllerManager::CONTROLLER_MAPPING;
    for (MAPPING axis : {MAPPING::LEFT_STICK_HORIZONTAL, MAPPING::LEFT_STICK_VERTICAL, MAPPING::RIGHT_STICK_HORIZONTAL,
                         MAPPING::RIGHT_STICK_VERTICAL}) {
        if (player->GetAxis(ControllerManager::GetActionId(axis)) != 0.0f) return true;
    }
    return false;
}

bool SequenceClipInput::GetKeyUp()
{
    const InputSystem* input = InputSystem::Current();
    if (input && input->GetKeyboard().GetKeyDown(KeyCode::Escape)) return true;
    const auto* player = Player();
    return player && player->GetButtonUp(Action(ControllerManager::ACTION::CANCEL));
}

bool SequenceClipInput::GetKeyDown()
{
    const InputSystem* input = InputSystem::Current();
    if (input && input->GetKeyboard().GetKeyUp(KeyCode::Escape)) return true;
    const auto* player = Player();
    return player && player->GetButtonDown(Action(ControllerManager::ACTION::CANCEL));
}

bool SequenceClipInput::GetKey()
{
    const InputSystem* input = InputSystem::Current();
    if (input && input->GetKeyboard().GetKey(KeyCode::Escape)) return true;
    const auto* player = Player();
    return player && player->GetButton(Action(ControllerManager::ACTION::CANCEL));
}

bool SequenceClipInput::MouseDown()
{
    const InputSystem* input = InputSystem::Current();
    return input && input->GetMouse().GetButtonDown(0);
}

bool SequenceClipInput::Mouse()
{
    const InputSystem* input = InputSystem::Current();
    return input && input->GetMouse().GetButton(0);
}

bool SequenceClipInput::MouseUp()
{
    const InputSystem* input = InputSystem::Current();
    return input && input->GetMouse().GetButtonUp(0);
}

bool SequenceClipInput::SubmitUp()
{
    const auto* player = Player();
    return player && player->GetButtonUp(Action(ControllerManager::ACTION::SUBMIT));
}

bool SequenceClipInput::RoutineRunning(Brasswick::Engine::RoutineHandle handle)
{
    const Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    return app && handle.IsValid() && const_cast<Brasswick::Engine::Application*>(app)->Routines().IsRunning(handle);
}

} // namespace Cindral::Scene
