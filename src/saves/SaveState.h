#pragma once

#include <memory>

namespace Cindral::Saves {

class SaveDataStarhold;

// The save state of the campaign being played; its hub record may be empty.
class SaveState {
public:
    std::shared_ptr<SaveDataStarhold> starhold;
};

} // namespace Cindral::Saves
