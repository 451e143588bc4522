#pragma once

#include "platform/content/ContentAsset.h"
#include "saves/GameConfig.h"

namespace Cindral::Dungeon::Entities {

// How a unit killed outright falls as a ragdoll: the strength of the impulse it is given, and
// whether that impulse blows its bodies apart rather than pushing them along the hit. A content
// file missing a field keeps its default here, with a warning naming the field.
class RagdollConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "RagdollConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    float pushStrength = Cindral::Boot::GameConfig::RAGDOLL_BASE_PUSH_STRENGTH;
    bool useExplosion = false;
};

} // namespace Cindral::Dungeon::Entities
