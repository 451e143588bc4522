#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Entities {

// The order in which the enemy side's units act. Here: the asset the dungeon registry names; its rules come with the enemy turns.
class VexilUnitOrderConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "VexilUnitOrderConfig"; }
};

} // namespace Cindral::Dungeon::Entities
