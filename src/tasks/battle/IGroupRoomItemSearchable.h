#pragma once

namespace Cindral::Dungeon::Battle {

// Marks a room item that the room's group searches find; its queries come with the room work.
class IGroupRoomItemSearchable {
public:
    virtual ~IGroupRoomItemSearchable() = default;
};

} // namespace Cindral::Dungeon::Battle
