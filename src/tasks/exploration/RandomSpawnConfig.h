#pragma once

#include "entities/EntityDataBase.h"
#include "platform/content/ContentAsset.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class IEntityControllable;
class IEntityVexil;
}

namespace Cindral::Dungeon::Exploration {

// One entry of an enemy composition: a unit kind, what it costs, how likely it is and how many a
// battle gets at least and at most. Entries are told apart by identity (a battle counts the very
// entries it spawned). Content: {"point", "weight", "min", "max", "entity": {"type": <entity
// class>, "dataBase": <definition GUID>}}; a negative number or no entity is a load error.
class RandomSpawnEntityData {
public:
    std::int32_t point = 0;
    std::int32_t weight = 0;
    // Units of this entry placed before any entry without a pending minimum, whatever the points.
    std::int32_t min = 0;
    // At most this many per battle; 0: no limit.
    std::int32_t max = 0;
    std::shared_ptr<Entities::IEntityVexil> entity;

    const std::shared_ptr<Entities::IEntityVexil>& GetEntity() const { return entity; }
    // The unit's footprint (1 or 2).
    int GetSize() const;
    // A deep copy of the entity; null when none can be made.
    std::shared_ptr<Entities::IEntityControllable> CreateEntity() const;

    void Serialize(Brasswick::Engine::Archive& archive);
};

// An enemy composition for a battle room.
class RandomSpawnDeployment {
public:
    std::vector<RandomSpawnEntityData> entitiesData;

    // The weighted pick under a point budget: entries with a pending minimum first (points not
    // counted), else the entries within the points and below their maximum. Entries of size 2
    // only when a 2 x 2 spot is free. Null, without a draw, when nothing fits; otherwise one
    // draw in [0, total weight] and the first entry whose running weight reaches it.
    const RandomSpawnEntityData* GetEntity(std::int32_t remaining, const std::vector<const RandomSpawnEntityData*>& spawned,
                                           bool can2x2) const;

    void Serialize(Brasswick::Engine::Archive& archive);
};

// Definitions a placed object without its own draws from.
class RandomSpawnDeploymentEntityData {
public:
    std::vector<std::shared_ptr<Entities::EntityDataBase>> entities;

    // A uniform pick and a deep copy of it; null for an empty list (no draw, a warning) or when no
    // copy can be made.
    std::shared_ptr<Entities::EntityDataBase> CreateEntity() const;

    void Serialize(Brasswick::Engine::Archive& archive);
};

// Units an interactive object (sarcophagus, mite trap, spawn point, throne) releases. Each
// entity is written like an entry's.
class RandomSpawnDeploymentInteractive {
public:
    std::vector<std::shared_ptr<Entities::IEntityVexil>> entities;

    // A uniform pick and a deep copy of it as a unit entity; null for an empty list (no draw, a
    // warning) or when the copy is not one.
    std::shared_ptr<Entities::IEntityControllable> CreateEntity() const;

    void Serialize(Brasswick::Engine::Archive& archive);
};

// A mission's random spawn configuration: the enemy compositions of its battle rooms and what
// its interactive objects and placed objects without a definition produce. Every draw comes from
// the mission's random source, one integer draw per pick. The deployments are authored inside
// the configuration's file, in order.
class RandomSpawnConfig : public Brasswick::Engine::ContentAsset {
public:
    std::vector<RandomSpawnDeployment> deployments;
    std::vector<RandomSpawnDeploymentInteractive> raggantSpawnDeployments;
    std::vector<RandomSpawnDeploymentEntityData> generatorDeployments;
    std::vector<RandomSpawnDeploymentEntityData> vexilPropsDeployments;
    std::vector<RandomSpawnDeploymentInteractive> sarcophagusDeployments;
    std::vector<RandomSpawnDeploymentInteractive> miteTrapDeployments;
    std::vector<RandomSpawnDeploymentInteractive> throneLordDeployments;
    std::vector<RandomSpawnDeploymentEntityData> turretDeployments;
    std::vector<RandomSpawnDeploymentEntityData> turretCrossDeployments;

    std::string_view TypeName() const override { return "RandomSpawnConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // A uniform pick of a battle's composition; null for none (no draw, one warning).
    const RandomSpawnDeployment* GetDeployment() const;
    // Uniform picks from a list; null for an empty one (no draw, one warning naming this asset
    // and `list`).
    const RandomSpawnDeploymentInteractive* GetInteractiveDeployment(const std::vector<RandomSpawnDeploymentInteractive>& from,
                                                                     const char* list) const;
    const RandomSpawnDeploymentEntityData* GetEntityDataDeployment(const std::vector<RandomSpawnDeploymentEntityData>& from,
                                                                   const char* list) const;

    // The unit a sarcophagus releases: among its deployments' units, those of the kinds with the
    // fewest living enemies (a kind already at its composition maximum is left out); when every
    // kind is at its maximum, any unit of the first sarcophagus deployment.
    std::shared_ptr<Entities::IEntityControllable> CreateSarcophagusEntity() const;
    // A deep copy of an enemy unit, as every creation here makes it: a new entity of the same class
    // on the same definition; null, with an error logged, when none can be made.
    static std::shared_ptr<Entities::IEntityControllable> CopyVexil(const std::shared_ptr<Entities::IEntityVexil>& entity);
    // A uniform pick of a deployment of the list, then of one of its units, copied.
    std::shared_ptr<Entities::IEntityControllable> CreateMiteTrapEntity() const;
    std::shared_ptr<Entities::IEntityControllable> CreateRaggantSpawnEntity() const;
    std::shared_ptr<Entities::IEntityControllable> CreateThroneLordEntity() const;
    // A uniform pick of a deployment of the list, then of one of its definitions, copied; null
    // when a list is empty or no copy can be made. Callers keep it only when it is their kind.
    std::shared_ptr<Entities::EntityDataBase> CreateGeneratorEntity() const;
    std::shared_ptr<Entities::EntityDataBase> CreateVexilPropsEntity() const;
    std::shared_ptr<Entities::EntityDataBase> CreateTurretEntity() const;
    std::shared_ptr<Entities::EntityDataBase> CreateTurretCrossEntity() const;

    // The kinds of every entry of every battle composition.
    std::set<Entities::EntityDataBase::TYPE> GetAvailableTypes() const;

private:
    // Logs one warning naming this asset and the list, the first time that list is found empty.
    void WarnEmpty(const std::string& list) const;
    std::shared_ptr<Entities::IEntityControllable> CreateInteractive(const std::vector<RandomSpawnDeploymentInteractive>& from,
                                                                      const char* list) const;
    std::shared_ptr<Entities::EntityDataBase> CreateEntityData(const std::vector<RandomSpawnDeploymentEntityData>& from,
                                                               const char* list) const;

    // Lists already warned about: a room full of placements draws many times.
    mutable std::set<std::string> warned;
};

} // namespace Cindral::Dungeon::Exploration
