#pragma once

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogAction;

// Questions on one action, a reward bundle answering for the rewards it enables (it is not
// opened); false for none.
class DungeonEventDialogActionExtensions {
public:
    static bool HasCognitionReward(const DungeonEventDialogAction* action);
    static bool HasDataReward(const DungeonEventDialogAction* action);
    // A heal of one unit or of all.
    static bool HasHealReward(const DungeonEventDialogAction* action);
    static bool HasReduiceAwakeningReward(const DungeonEventDialogAction* action);
};

} // namespace Cindral::Dungeon::Exploration
