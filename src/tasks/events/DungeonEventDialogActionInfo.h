#pragma once

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogChoice;

// A choice as one showing of a dialog offers it: built fresh each time, never saved. Here the
// choice, its texts and whether it may be picked; the reward icons come with the event rewards.
class DungeonEventDialogActionInfo {
public:
    DungeonEventDialogActionInfo(std::shared_ptr<DungeonEventDialogChoice> choice, bool active);

    std::shared_ptr<DungeonEventDialogChoice> eventDialogChoice;
    std::string name;  // localisation term, copied from the choice
    std::string desc;  // localisation term, copied from the choice
    bool isActive = true;

    // The choice's description, translated with no parameters.
    std::string GetDescription() const;
};

} // namespace Cindral::Dungeon::Exploration
