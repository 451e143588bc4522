#pragma once

namespace Cindral::Dungeon::Entities {

class INodePlayer;

// Which of the mission's sides an entity stands on: its side asset is the asset of the
// mission's first side of that faction type. All false for a null node or a mission without
// that side.
class INodePlayerExtensions {
public:
    static bool IsCindral(const INodePlayer* node);
    static bool IsVexil(const INodePlayer* node);
    static bool IsKyrathi(const INodePlayer* node);
    // The sides whose units the player must scan before seeing their numbers.
    static bool IsScannable(const INodePlayer* node);
};

} // namespace Cindral::Dungeon::Entities
