#pragma once

namespace Cindral::Saves {

// The hub's research record; here only what unit costs read.
class SaveDataStarholdTech {
public:
    // Troop deployment cost reduction in percent won by research.
    float reduceTroopDeploymentCost = 0.0f;
};

} // namespace Cindral::Saves
