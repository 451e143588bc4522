#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogChoice;

// A choice as one showing of a dialog offers it: built fresh each time, never saved. The
// choice, its texts and whether it may be picked.
class DungeonEventDialogActionInfo {
public:
    DungeonEventDialogActionInfo(std::shared_ptr<DungeonEventDialogChoice> choice, bool active);

    std::shared_ptr<DungeonEventDialogChoice> eventDialogChoice;
    std::string name;  // localisation term, copied from the choice
    std::string desc;  // localisation term, copied from the choice
    bool isActive = true;

    // The icon of every action that has one, in the order the actions run (sorted, then each
    // bundle opened).
    std::vector<std::string> GetEventActionRewardIcons() const;
    // The choice's description, translated with no parameters.
    std::string GetDescription() const;
};

} // namespace Cindral::Dungeon::Exploration
