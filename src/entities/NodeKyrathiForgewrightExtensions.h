#pragma once

namespace Cindral::Dungeon::Entities {

class NodeKyrathiForgewright;

class NodeKyrathiForgewrightExtensions {
public:
    // Whether the sect commander's body stands on machine legs: its animator's "Stance" is 3
    // within a relative tolerance of one millionth. False without a unit, body or animator.
    static bool HasMechalegs(const NodeKyrathiForgewright* unit);
};

} // namespace Cindral::Dungeon::Entities
