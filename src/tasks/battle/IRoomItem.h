#pragma once

namespace Cindral::Dungeon::Battle {

// An item of a room: when a battle is set in the room the battle flow calls BeforeActivate then
// Activate on every room item, and Deactivate when the battle is left.
class IRoomItem {
public:
    virtual ~IRoomItem() = default;
    virtual void BeforeActivate() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

} // namespace Cindral::Dungeon::Battle
