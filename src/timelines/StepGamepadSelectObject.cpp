/*
 * Resolves the held reference when the step starts and hands the element to the input-device
 * manager. An element destroyed since queuing gives a warning, and no selection is made.
 */
#include "timelines/StepGamepadSelectObject.h"

#include "blackbox/StepWarnings.h"
#include "platform/scene/GameObject.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGamepadSelectObject::StepGamepadSelectObject(Brasswick::Engine::GameObject* go) : go(go) {}

void StepGamepadSelectObject::Start()
{
    Brasswick::Engine::GameObject* element = go.Get();
    if (!element) {
        StepWarnings::Missing(*this, "interface element");
        return;
    }
    UI::ControllerManager::SetSelectedObject(element, 0);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
