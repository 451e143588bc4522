#pragma once

#include <memory>

namespace Cindral::Dungeon::Entities {
class Player;
}

namespace Cindral::Config {

// The player's side as the unit queries read it: the side asset of the mission's side node of
// the player's faction. A mission without one makes those queries answer empty or false; the
// first query to meet that warns, the others stay quiet until the side is back.
class SearchPlayerSide {
public:
    // The side, or null (warning once).
    static std::shared_ptr<Dungeon::Entities::Player> Get();

private:
    static inline bool warned = false;
};

} // namespace Cindral::Config
