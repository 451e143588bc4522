#pragma once

#include "data/SkillInfoDefault.h"

namespace Cindral::Dungeon::Data {

// The crawler's swarm spawn: refused past three swarms on the map, or with no walkable cell
// around the owner to put one on.
class SkillCrawlithSpawnMiteInfo : public SkillInfoDefault {
public:
    ActionErrorConfig::ERROR CanExecute(bool ignoreAggroMelee) const override;
};

} // namespace Cindral::Dungeon::Data
