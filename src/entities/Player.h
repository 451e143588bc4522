#pragma once

#include "platform/content/ContentAsset.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class BehaviourTree;
}

namespace Cindral::Dungeon::Entities {

class Faction;

// The definition of one side of a mission: its faction, whether the player plays it and the
// AI tree the side's own turn logic runs.
class Player : public Brasswick::Engine::ContentAsset {
public:
    std::shared_ptr<Entities::Faction> faction;
    // Each turn of a unit of this side is played under player control, else under AI control.
    bool isControllable = false;
    // The side's behaviour-tree asset, by content name; empty for none.
    std::string externalBehaviour;
    // The component the side's initialisation creates to run that tree; not content.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::BehaviourTree> behaviorTree;

    const std::shared_ptr<Entities::Faction>& Faction() const { return faction; }

    std::string_view TypeName() const override { return "Player"; }
    // A content file without a faction fails, naming the field.
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A side whose faction is not there does not load.
    bool RequiresResolvedReferences() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
