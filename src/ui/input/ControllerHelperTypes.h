#pragma once

namespace Cindral::Dungeon::UI {

// One slot of the controller legend.
enum class ControllerHelperActionId { ACTION_1 = 0, ACTION_2, ACTION_3, ACTION_4, ACTION_5, ACTION_6, ACTION_7, ACTION_8 };
// The legend's two looks: menus and the hub, exploration and battle.
enum class ControllerHelperSkinId { SKIN_1 = 0, SKIN_2 = 1 };

} // namespace Cindral::Dungeon::UI
