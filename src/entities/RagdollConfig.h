#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Entities {

// How fallen units ragdoll. Here: the asset the dungeon registry names; its settings come with the units.
class RagdollConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "RagdollConfig"; }
};

} // namespace Cindral::Dungeon::Entities
