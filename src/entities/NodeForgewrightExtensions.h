#pragma once

namespace Cindral::Dungeon::Entities {

class NodeForgewright;

class NodeForgewrightExtensions {
public:
    // Whether the commander's model stands on machine legs: its animator's "Stance" is 3
    // within a relative tolerance of one millionth. False without a unit, model or animator.
    static bool HasMechalegs(const NodeForgewright* unit);
};

} // namespace Cindral::Dungeon::Entities
