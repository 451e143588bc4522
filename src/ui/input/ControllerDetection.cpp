/*
 * Polls the input system on each update and forwards its last used device; without an input system
 * nothing is forwarded.
 */
#include "ui/input/ControllerDetection.h"

#include "platform/input/InputSystem.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

void ControllerDetection::Update()
{
    if (const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current()) {
        ControllerManager::SetDetectedType(input->LastUsedDevice());
    }
}

} // namespace Cindral::Dungeon::UI
