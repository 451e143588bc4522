/*
 * Picks the button for submit or cancel by handing the question to one shared object per action,
 * which then chooses by gamepad model.
 */
#include "ui/input/ControllerManagerMapping.h"

#include "ui/input/ControllerManagerMappingCancel.h"
#include "ui/input/ControllerManagerMappingSubmit.h"

namespace Cindral::Dungeon::UI {

const ControllerManagerMappingCancel& ControllerManagerMapping::cancelAction()
{
    static const ControllerManagerMappingCancel action;
    return action;
}

const ControllerManagerMappingSubmit& ControllerManagerMapping::submitAction()
{
    static const ControllerManagerMappingSubmit action;
    return action;
}

ControllerManager::CONTROLLER_MAPPING ControllerManagerMapping::GetControllerMapping(ControllerManager::ACTION action)
{
    switch (action) {
    case ControllerManager::ACTION::SUBMIT: return submitAction().GetControllerMapping();
    case ControllerManager::ACTION::CANCEL: return cancelAction().GetControllerMapping();
    case ControllerManager::ACTION::NONE: break;
    }
    // Reached for ACTION::NONE. Its value is 0, the same as LEFT_STICK_HORIZONTAL, so callers
    // cannot tell the two apart by number.
    return ControllerManager::CONTROLLER_MAPPING::NONE;
}

} // namespace Cindral::Dungeon::UI
