#pragma once

#include <cstdint>

namespace Cindral::UI {

// Where the tutorial popups open on screen. Here: the positions the battle's popups ask for;
// the popup manager itself comes with the battle interface work.
class UITutoStoryManager {
public:
    enum class POSITION : std::int32_t { MIDDLE = 0 };
};

} // namespace Cindral::UI
