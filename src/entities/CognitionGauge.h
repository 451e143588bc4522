#pragma once

namespace Cindral::Dungeon::Entities {

// The size of the player side's cognition gauge, which its tactical points are held to. Read it
// at each use: research raises it during a campaign.
class CognitionGauge {
public:
    // The current campaign's technology record's size (the base size plus the bonus points
    // bought on the ship). Outside a campaign (no save, hub or technology record: tests, debug
    // missions) the gameplay configuration's base size, 0 without a configuration, with one
    // warning until a campaign's record is seen again.
    static int GetSize();
};

} // namespace Cindral::Dungeon::Entities
