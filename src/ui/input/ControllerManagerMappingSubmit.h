#pragma once

#include "ui/input/ControllerManagerMappingAction.h"

namespace Cindral::Dungeon::UI {

// Submit: the lower-left face button, the right one on the Switch layout.
class ControllerManagerMappingSubmit final : public ControllerManagerMappingAction {
public:
    CONTROLLER_MAPPING GetXboxMapping() const override { return CONTROLLER_MAPPING::ACTION_BOTTOM_ROW_1; }
    CONTROLLER_MAPPING GetPs4Mapping() const override { return CONTROLLER_MAPPING::ACTION_BOTTOM_ROW_1; }
    CONTROLLER_MAPPING GetSwitchMapping() const override { return CONTROLLER_MAPPING::ACTION_BOTTOM_ROW_2; }
};

} // namespace Cindral::Dungeon::UI
