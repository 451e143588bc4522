#pragma once

#include <functional>
#include <vector>

namespace Cindral::Dungeon::UI {

// The active input device and its change event.
class ControllerManager {
public:
    enum class CONTROLLER_TYPE { MOUSE = 0, GAMEPAD = 1, TOUCH = 2 };
    using ChangeHandler = std::function<void(CONTROLLER_TYPE)>;

    static void AddControllerTypeChangeEvent(ChangeHandler handler) { handlers.push_back(std::move(handler)); }
    static std::size_t ControllerTypeChangeHandlerCount() { return handlers.size(); }
    // Removes every handler of the device change.
    static void ClearControllerTypeChangeEvent() { handlers.clear(); }

private:
    static inline std::vector<ChangeHandler> handlers;
};

} // namespace Cindral::Dungeon::UI
