#pragma once

#include "entities/EntityDataBase.h"
#include "hub/Blueprint.h"
#include "platform/content/ContentAsset.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class EntityControllableDataBase;
}

namespace Cindral::Hub {

// A troop kind and tier the hub's technology tree can unlock; compared by identity.
class TroopBlueprint : public Brasswick::Engine::ContentAsset {
public:
    using TYPE = Dungeon::Entities::EntityDataBase::TYPE;

    // The troop kind ("troopType" in content files); a blueprint of any other kind fails to load.
    TYPE type = TYPE::NONE;
    // What a campaign must have switched on to be offered the troop.
    Blueprint::CONSTRAINT contraint = Blueprint::CONSTRAINT::NONE;
    // Shown after the troop's name as its level.
    int tier = 0;
    // Where the reward draw places it: rewards look for a troop blueprint near a wanted quality.
    float quality = 0.0f;
    // Authored price; no rule charges it.
    int cost = 0;
    // The unit definition deployed with this blueprint.
    std::shared_ptr<Dungeon::Entities::EntityControllableDataBase> troop;
    // The blueprint (usually the tier below) to unlock first, or null.
    std::shared_ptr<TroopBlueprint> requireTroop;

    std::string_view TypeName() const override { return "TroopBlueprint"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // Whether the current campaign's team record holds it; false outside a campaign.
    bool IsUnlocked() const;

    // The kinds that have a troop record between missions.
    static bool IsTroopKind(TYPE kind);
};

} // namespace Cindral::Hub
