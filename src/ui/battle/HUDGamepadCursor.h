#pragma once

namespace Cindral::Dungeon::UI {

// The battle's gamepad cursor. Here only its states.
class HUDGamepadCursor {
public:
    enum class STATE { NONE = 0, MOVE = 1, ATTACK = 2 };
};

} // namespace Cindral::Dungeon::UI
