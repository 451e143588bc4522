#pragma once

namespace Cindral::Dungeon::Exploration {

// One page of an event's dialog, shown while the event is played; compared by identity. Its
// texts, choices and actions come with the event work.
class DungeonEventDialog {
public:
    virtual ~DungeonEventDialog() = default;
};

} // namespace Cindral::Dungeon::Exploration
