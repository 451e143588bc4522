#pragma once

namespace Cindral::Dungeon::Entities {

class NodeForgewright;

class NodeForgewrightExtensions {
public:
    // Whether the commander's model stands on machine legs: its animator's "Stance" is 3
    // within a relative tolerance of one millionth. False without a unit, model or animator.
    static bool HasMechalegs(const NodeForgewright* unit);
    // Whether a commander pays tactical points for extra moves: unless the campaign made them
    // free (its extra-movement option at 0; without a campaign the option reads 1).
    static bool ExtraMovementUsesTacticalPoints();
};

} // namespace Cindral::Dungeon::Entities
