#pragma once

namespace Cindral::Dungeon::Battle {

// Marks a room item that the room's group searches find.
class IGroupRoomItemSearchable {
public:
    virtual ~IGroupRoomItemSearchable() = default;
};

} // namespace Cindral::Dungeon::Battle
