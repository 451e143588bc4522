#pragma once

#include "hub/EntityData.h"
#include "saves/UniqueObjectClass.h"

namespace Cindral::Hub {

// What every troop record does alike: `Definition` is the kind's definition class (which
// carries the deployment cognition cost) and `Entity` the content entity a mission spawns. The
// nine kinds are made in TroopData.cpp; derive a kind as
// `class DrudgeData : public TroopData<DrudgeData, DrudgeDataBase, Drudge> {}`.
template <class Self, class Definition, class Entity>
class TroopData : public Saves::UniqueObjectClass<Self, EntityData> {
public:
    // Troops keep nothing of their own beyond the base record.
    void OnSerializing() override {}
    void OnDeserialized() override {}
    Brasswick::Engine::GameObject* SpawnGameObject() override;
    // The translated `unitName`, without arguments.
    std::string GetName() const override;
    // The definition's `cognitionPointCostDeployment` when it is of the kind's class, else 0.
    int GetDeploymentCognitionCost() const override;
    // A new entity of the kind on `baseData`, with a fresh copy of it as its working
    // definition: what happens to the entity in a mission leaves the asset alone. The record's
    // attributes, skills and items are not handed over. Null, with an error naming the record,
    // without a definition of the kind's class or when the copy fails.
    std::shared_ptr<Dungeon::Entities::IEntityCindral> CreateEntity() override;
};

} // namespace Cindral::Hub
