#pragma once

#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

class ControllerManagerMappingCancel;
class ControllerManagerMappingSubmit;

// The per-model buttons of the UI actions, made on first use.
class ControllerManagerMapping {
public:
    static const ControllerManagerMappingCancel& cancelAction();
    static const ControllerManagerMappingSubmit& submitAction();

    // SUBMIT's and CANCEL's button on the model in use; NONE for any other action, or while
    // the model is unknown.
    static ControllerManager::CONTROLLER_MAPPING GetControllerMapping(ControllerManager::ACTION action);
};

} // namespace Cindral::Dungeon::UI
