#pragma once

#include "saves/UniqueObject.h"

#include "entities/EntityDataBase.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {
class EntityControllableDataBase;
class IEntityCindral;
}

namespace Cindral::Hub {

// The record of one player unit kept between missions: a commander or one troop kind. Its
// GUID survives saving; `baseData` is the unit definition it was made from (saved as an asset
// reference). Derive a kind through Saves::UniqueObjectClass<Kind, EntityData>.
class EntityData : public Saves::UniqueObject {
public:
    std::shared_ptr<Dungeon::Entities::EntityControllableDataBase> baseData;

    // A new record of the definition's kind (a commander record with 1 skill-tree point, or the
    // troop kind's record) with a fresh GUID and the definition as `baseData`. Any other kind,
    // or no definition, logs "An entity data has to be created" as an error and gives null.
    static std::shared_ptr<EntityData> Create(const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition);

    // A new content entity of the record's definition, of the definition's player kind; a
    // commander's entity holds the record itself. Null, with an error naming the record, for no
    // record, no definition or a definition of no player kind.
    static std::shared_ptr<Dungeon::Entities::IEntityCindral> CreateEntity(const std::shared_ptr<EntityData>& record);

    // A new record of the unit library's default definition of that kind; null (with the
    // library's or Create's error) without a library or such a definition.
    static std::shared_ptr<EntityData> CreateDefault(Dungeon::Entities::EntityDataBase::TYPE kind);

    // The translated `unitName` of the definition; empty without one.
    virtual std::string GetName() const;
    // The cognition points one unit of the record costs when deployed in battle, as its kind's
    // entity reads them from the definition; 0 for commanders and without a definition.
    virtual int GetDeploymentCognitionCost() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
