#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffRaggantBleedingTarget;
class BuffRaggantMovement;
class BuffSepulchanBerserk;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::Entities {

// The entity configuration held by the entity library: the buff templates the battle's unit
// rules hand out (the Raggants' hunt mark and their movement, the shield guard's berserk). A
// field left out is null; one naming a missing buff is a load error of the file.
class EntityConfig : public Brasswick::Engine::ContentAsset {
public:
    EntityConfig();
    ~EntityConfig() override;

    std::string_view TypeName() const override { return "EntityConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The configuration of the loaded entity library; null without one.
    static const EntityConfig* Current();

    std::shared_ptr<Data::BuffRaggantBleedingTarget> buffRaggantBleedingTarget;
    std::shared_ptr<Data::BuffRaggantMovement> buffRaggantMovement;
    std::shared_ptr<Data::BuffSepulchanBerserk> buffUpdateSepulchanSpearBerserk;
};

} // namespace Cindral::Dungeon::Entities
