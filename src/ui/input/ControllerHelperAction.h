#pragma once

#include "ui/input/ControllerHelperTypes.h"
#include "ui/localization/I2LocalizationConfig.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::UI {

// What one legend slot shows: an already translated text (it may hold parameter tags, filled
// at each render; empty means the slot is empty) after the glyph of a controller button.
struct ControllerHelperAction {
    using ACTION_ID = ControllerHelperActionId;
    using GLOBAL_ACTION = Boot::I2LocalizationConfig::GLOBAL_ACTION;

    ACTION_ID actionId = ACTION_ID::ACTION_1;
    std::string text;
    GLOBAL_ACTION globalAction = GLOBAL_ACTION::NONE;

    ControllerHelperAction() = default;
    ControllerHelperAction(ACTION_ID actionId, std::string text, GLOBAL_ACTION globalAction)
        : actionId(actionId), text(std::move(text)), globalAction(globalAction)
    {
    }
};

} // namespace Cindral::Dungeon::UI
