#pragma once

#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::UI {

// A UI action (submit or cancel) on each gamepad model: the button it sits on.
class ControllerManagerMappingAction {
public:
    using CONTROLLER_MAPPING = ControllerManager::CONTROLLER_MAPPING;

    virtual ~ControllerManagerMappingAction() = default;

    virtual CONTROLLER_MAPPING GetXboxMapping() const = 0;
    virtual CONTROLLER_MAPPING GetPs4Mapping() const = 0;
    virtual CONTROLLER_MAPPING GetSwitchMapping() const = 0;

    // The button on the model in use; NONE while the model is unknown.
    CONTROLLER_MAPPING GetControllerMapping() const;
};

} // namespace Cindral::Dungeon::UI
