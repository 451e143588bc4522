#pragma once

#include "ui/input/ControllerManagerMappingAction.h"

namespace Cindral::Dungeon::UI {

// Cancel: the lower-right face button, the lower one on the Switch layout.
class ControllerManagerMappingCancel final : public ControllerManagerMappingAction {
public:
    CONTROLLER_MAPPING GetXboxMapping() const override { return CONTROLLER_MAPPING::ACTION_BOTTOM_ROW_2; }
    CONTROLLER_MAPPING GetPs4Mapping() const override { return CONTROLLER_MAPPING::ACTION_BOTTOM_ROW_2; }
    CONTROLLER_MAPPING GetSwitchMapping() const override { return CONTROLLER_MAPPING::ACTION_BOTTOM_ROW_1; }
};

} // namespace Cindral::Dungeon::UI
