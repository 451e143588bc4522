#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class Faction;

// The definition of one side of a mission: its faction and whether the player plays it. Here:
// the side's AI behaviour tree comes with the side initialisation work.
class Player : public Brasswick::Engine::ContentAsset {
public:
    std::shared_ptr<Entities::Faction> faction;
    // Each turn of a unit of this side is played under player control, else under AI control.
    bool isControllable = false;

    const std::shared_ptr<Entities::Faction>& Faction() const { return faction; }

    std::string_view TypeName() const override { return "Player"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A side whose faction is not there does not load.
    bool RequiresResolvedReferences() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
