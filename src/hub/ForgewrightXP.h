#pragma once

#include "platform/content/ContentAsset.h"

#include <vector>

namespace Cindral::Hub {

// The price of each commander level, in hub currency; the same figure is the experience a
// commander needs to reach the next level.
class ForgewrightXP : public Brasswick::Engine::ContentAsset {
public:
    ForgewrightXP();

    std::vector<int> values;

    // The entry at level + 1, the last one from there on, the first for a negative level;
    // 0 for an empty table.
    int GetXPForNextLevel(int level) const;

    std::string_view TypeName() const override { return "ForgewrightXP"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
