#pragma once

#include <memory>

namespace Cindral::Saves {

class SaveState;

// Holds the save state of the campaign being played; loading and writing saves come with the
// save work.
class SaveManager {
public:
    // None outside a campaign (tests, debug missions).
    static SaveState* Get() { return current.get(); }
    static void Set(std::shared_ptr<SaveState> state) { current = std::move(state); }

private:
    static inline std::shared_ptr<SaveState> current;
};

} // namespace Cindral::Saves
