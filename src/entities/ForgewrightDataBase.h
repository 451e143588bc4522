#pragma once

#include "entities/EntityControllableDataBase.h"

#include <string>

namespace Cindral::Dungeon::Entities {

// The definition of a player commander: a controllable unit with its names and progression.
class ForgewrightDataBase : public EntityControllableDataBase {
public:
    std::string firstname;
    std::string lastname;
    int level = 0;
    int xp = 0;
    int augmentCapacity = 0;
    int skillTreePoints = 0;

    std::string_view TypeName() const override { return "ForgewrightDataBase"; }
    TYPE GetEntityType() const override { return TYPE::FORGEWRIGHT; }
    bool IsTroop() const override { return false; }

    // A commander missing a skill or an item still joins the campaign, with the gear that
    // resolves: the squad keeps its member, listed as naked when too little is left to deploy
    // it. The load names every missing asset.
    bool RequiresResolvedReferences() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
