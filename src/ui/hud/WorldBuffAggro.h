#pragma once

#include "ui/hud/WorldBuffObject.h"

namespace Cindral::Dungeon::UI {

// The taunt's circle on the ground, as wide as the buff's area reaches.
class WorldBuffAggro : public WorldBuffObject {
public:
    // Scale 2 × the upper bound of the taunt's area range; a buff that is no taunt changes
    // nothing (warned).
    void Refresh() override;
};

} // namespace Cindral::Dungeon::UI
