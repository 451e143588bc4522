/*
 * Picks what to spawn at random from configured lists and returns copies, so that the units in the
 * configuration serve as templates. Most requests take two even draws, one for a deployment and
 * one for an entity in it, and then copy the result. Battle compositions work differently:
 * GetDeployment hands out a composition, and its GetEntity makes weighted picks under point,
 * minimum and maximum limits. The sarcophagus request first narrows its choice by counting living
 * enemies. Empty lists give null, with a warning that WarnEmpty logs once per list.
 */
#include "tasks/exploration/RandomSpawnConfig.h"

#include "entities/EntityContent.h"
#include "entities/IEntityVexil.h"
#include "entities/INodeControllable.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializer.h"
#include "saves/SavedEntity.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Cindral::Dungeon::Exploration {

namespace Engine = Brasswick::Engine;
using TYPE = Entities::EntityDataBase::TYPE;

namespace {

void NotNegative(Engine::Archive& archive, const char* name, std::int32_t value)
{
    // Zero passes; in max it means no limit, and in min no required number.
    if (value < 0) archive.Fail(std::string(name) + ": must not be negative, got " + std::to_string(value));
}

// An even pick, returned as a pointer into the list, so it is good only while the list lives and
// is not resized. The upper bound of the draw is exclusive: three elements give index 0, 1 or 2.
// An empty list returns before any draw is made.
template <class T>
const T* Uniform(const std::vector<T>& list)
{
    if (list.empty()) return nullptr;
    return &list[Engine::Random::Range(0, static_cast<int>(list.size()))];
}

// Entries are matched by address, not by content, so two identical entries are counted apart. The
// spawned list must therefore hold pointers into the same deployment, and that deployment's
// entries must not move meanwhile.
int Count(const std::vector<const RandomSpawnEntityData*>& spawned, const RandomSpawnEntityData* entry)
{
    return static_cast<int>(std::count(spawned.begin(), spawned.end(), entry));
}

// A deep copy of an enemy unit through the content's serializer: a new entity of the same class
// on the same definition. Null, with an error logged, when none can be made.
std::shared_ptr<Entities::IEntityControllable> CopyEnemy(const std::shared_ptr<Entities::IEntityVexil>& entity)
{
    // A null template is passed on quietly, while the failures below are logged.
    if (!entity) return nullptr;
    const Engine::Serializer* serializer = Entities::EntityContent::GetSerializer();
    if (!serializer) {
        Engine::Log::Error("[RandomSpawnConfig] no content serializer to copy an enemy unit with");
        return nullptr;
    }
    // Copied as a plain record: its entity class and definition, then the kind's own fields.
    Saves::SavedEntity source(entity);
    Saves::SavedEntity copy;
    const auto outcome = serializer->Copy(source, copy);
    // A copy that reports success but holds no entity counts as a failure too.
    if (!outcome.ok || !copy.entity) {
        Engine::Log::Error("[RandomSpawnConfig] cannot copy an enemy unit: " + outcome.error);
        return nullptr;
    }
    // Null without a log if the copied entity is not a controllable one.
    return std::dynamic_pointer_cast<Entities::IEntityControllable>(copy.entity);
}

} // namespace

std::shared_ptr<Entities::IEntityControllable> RandomSpawnConfig::CopyVexil(const std::shared_ptr<Entities::IEntityVexil>& entity)
{
    return CopyEnemy(entity);
}

int RandomSpawnEntityData::GetSize() const
{
    // An entry without a unit counts as size 1 and so passes the filter for large units in
    // GetEntity.
    return entity ? entity->GetSize() : 1;
}

std::shared_ptr<Entities::IEntityControllable> RandomSpawnEntityData::CreateEntity() const
{
    return CopyEnemy(entity);
}

void RandomSpawnEntityData::Serialize(Engine::Archive& archive)
{
    archive.Field("point", point);
    archive.Field("weight", weight);
    archive.Field("min", min);
    archive.Field("max", max);
    Saves::SavedEntity::EnemyField(archive, "entity", entity);
    // The checks below apply to loaded values only; writing stops here.
    if (!archive.IsReading()) return;
    NotNegative(archive, "point", point);
    NotNegative(archive, "weight", weight);
    NotNegative(archive, "min", min);
    NotNegative(archive, "max", max);
    if (!entity) archive.Fail("entity: every entry needs an enemy unit");
}

// Chooses in two passes. Entries still short of their minimum come first; only when none of them
// can be used do the remaining points and the maximums decide. Null means that nothing fits. The
// caller keeps the spawned list and the points, as nothing is recorded here.
const RandomSpawnEntityData* RandomSpawnDeployment::GetEntity(std::int32_t remaining,
                                                              const std::vector<const RandomSpawnEntityData*>& spawned,
                                                              bool can2x2) const
{
    std::vector<const RandomSpawnEntityData*> candidates;
    std::int64_t total = 0;
    for (const RandomSpawnEntityData& entry : entitiesData) {
        // With min 2 and one already spawned the entry is a candidate; with two spawned it is not.
        // Neither its cost nor its maximum is looked at in this pass, so a required unit can cost
        // more than the points remaining.
        if (entry.min <= 0 || Count(spawned, &entry) >= entry.min) continue;
        // A large unit that is still required is skipped when there is no room for it, so it does
        // not hold up the second pass.
        if (!can2x2 && entry.GetSize() >= 2) continue;
        candidates.push_back(&entry);
        total += entry.weight;
    }
    if (candidates.empty()) {
        for (const RandomSpawnEntityData& entry : entitiesData) {
            if (!can2x2 && entry.GetSize() >= 2) continue;
            if (entry.max > 0 && Count(spawned, &entry) >= entry.max) continue;
            // A cost equal to the remaining points still fits: with 3 points left, an entry of 3
            // passes and one of 4 does not.
            if (entry.point > remaining) continue;
            candidates.push_back(&entry);
            total += entry.weight;
        }
    }
    if (candidates.empty()) return nullptr;

    // Weights are 32-bit each; their sum is held to the draw's range.
    const int bound = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max() - 1));
    // The draw runs from 0 to bound inclusive. The cap one below the int maximum keeps bound + 1
    // from overflowing.
    const int r = Engine::Random::Range(0, bound + 1);
    std::int64_t sum = 0;
    for (const RandomSpawnEntityData* candidate : candidates) {
        sum += candidate->weight;
        // Takes the first candidate whose running sum reaches r. Weights 3, 1 and 2 give sums 3, 4
        // and 6, so r = 4 picks the second and r = 5 the third. If the weights are all zero, r is
        // 0 and the first is taken.
        if (sum >= r) return candidate;
    }
    // With weights that are not negative the last sum is the full total, which is never below r,
    // so the loop has already returned by then.
    return candidates.back();
}

void RandomSpawnDeployment::Serialize(Engine::Archive& archive)
{
    archive.Field("entitiesData", entitiesData);
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnDeploymentEntityData::CreateEntity() const
{
    const auto* picked = Uniform(entities);
    if (!picked) {
        Engine::Log::Warning("[RandomSpawnConfig] a deployment without entities: nothing to spawn");
        return nullptr;
    }
    // Two nulls are told apart: picked is null for an empty list, *picked for an entry that holds
    // no entity. The second returns without a log.
    if (!*picked) return nullptr;
    std::string error;
    std::shared_ptr<Entities::EntityDataBase> copy = Entities::EntityContent::Copy(**picked, &error);
    if (!copy) Engine::Log::Error("[RandomSpawnConfig] cannot copy " + (*picked)->Describe() + ": " + error);
    return copy;
}

void RandomSpawnDeploymentEntityData::Serialize(Engine::Archive& archive)
{
    archive.Field("entities", entities);
}

std::shared_ptr<Entities::IEntityControllable> RandomSpawnDeploymentInteractive::CreateEntity() const
{
    const auto* picked = Uniform(entities);
    if (!picked) {
        Engine::Log::Warning("[RandomSpawnConfig] a deployment without entities: nothing to spawn");
        return nullptr;
    }
    return CopyEnemy(*picked);
}

void RandomSpawnDeploymentInteractive::Serialize(Engine::Archive& archive)
{
    if (archive.IsWriting()) {
        // Each unit is wrapped in a SavedEntity, the same form CopyEnemy uses, and the reading
        // branch unwraps it again.
        std::vector<Saves::SavedEntity> saved;
        for (const auto& entity : entities) saved.emplace_back(entity);
        archive.Field("entities", saved);
        return;
    }
    std::optional<std::vector<Saves::SavedEntity>> saved;
    archive.Field("entities", saved);
    // If the field leaves the optional unset, the current units stay; a list that was read, even
    // an empty one, replaces them.
    if (!saved) return;
    entities.clear();
    for (const Saves::SavedEntity& entry : *saved) {
        auto enemy = std::dynamic_pointer_cast<Entities::IEntityVexil>(entry.entity);
        if (!enemy) archive.Fail("entities: the " + entry.type + " is not an enemy unit");
        entities.push_back(std::move(enemy));
    }
}

void RandomSpawnConfig::Serialize(Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("deployments", deployments);
    archive.Field("raggantSpawnDeployments", raggantSpawnDeployments);
    archive.Field("generatorDeployments", generatorDeployments);
    archive.Field("vexilPropsDeployments", vexilPropsDeployments);
    archive.Field("sarcophagusDeployments", sarcophagusDeployments);
    archive.Field("miteTrapDeployments", miteTrapDeployments);
    archive.Field("throneLordDeployments", throneLordDeployments);
    archive.Field("turretDeployments", turretDeployments);
    archive.Field("turretCrossDeployments", turretCrossDeployments);
}

void RandomSpawnConfig::WarnEmpty(const std::string& list) const
{
    // The insert succeeds only the first time a name is seen, so each list is reported once per
    // configuration, however often a spawn is asked of it.
    if (!warned.insert(list).second) return;
    Engine::Log::Warning("Random spawn configuration '" + name + "', " + list + ": empty, nothing to spawn");
}

// Returns the configuration's own composition, not a copy, so the pointer must not outlive the
// configuration or a reload of its lists.
const RandomSpawnDeployment* RandomSpawnConfig::GetDeployment() const
{
    const auto* picked = Uniform(deployments);
    if (!picked) WarnEmpty("deployments");
    return picked;
}

const RandomSpawnDeploymentInteractive* RandomSpawnConfig::GetInteractiveDeployment(
    const std::vector<RandomSpawnDeploymentInteractive>& from, const char* list) const
{
    const auto* picked = Uniform(from);
    if (!picked) WarnEmpty(list);
    return picked;
}

const RandomSpawnDeploymentEntityData* RandomSpawnConfig::GetEntityDataDeployment(
    const std::vector<RandomSpawnDeploymentEntityData>& from, const char* list) const
{
    const auto* picked = Uniform(from);
    if (!picked) WarnEmpty(list);
    return picked;
}

std::shared_ptr<Entities::IEntityControllable> RandomSpawnConfig::CreateInteractive(
    const std::vector<RandomSpawnDeploymentInteractive>& from, const char* list) const
{
    const auto* deployment = GetInteractiveDeployment(from, list);
    if (!deployment) return nullptr;
    // Tested before CreateEntity, whose own warning names no list and would be repeated on every
    // call.
    if (deployment->entities.empty()) {
        // The pointer's distance from the start of the list is its index, which gives names such
        // as "miteTrapDeployments[2].entities". This needs the pointer to come from this same
        // list.
        WarnEmpty(std::string(list) + "[" + std::to_string(deployment - from.data()) + "].entities");
        return nullptr;
    }
    return deployment->CreateEntity();
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateEntityData(
    const std::vector<RandomSpawnDeploymentEntityData>& from, const char* list) const
{
    const auto* deployment = GetEntityDataDeployment(from, list);
    if (!deployment) return nullptr;
    if (deployment->entities.empty()) {
        WarnEmpty(std::string(list) + "[" + std::to_string(deployment - from.data()) + "].entities");
        return nullptr;
    }
    return deployment->CreateEntity();
}

// Favours variety: among the units the sarcophagus may release, it keeps those whose kind has the
// fewest living members, leaves out kinds at their maximum, and draws evenly from the rest.
std::shared_ptr<Entities::IEntityControllable> RandomSpawnConfig::CreateSarcophagusEntity() const
{
    // Living enemies of the player by kind.
    std::map<TYPE, int> living;
    const Entities::NodePlayer* cindral = DungeonManager::GetCindral();
    // Without a player nothing is counted, so each kind stands at zero and the units all tie.
    if (cindral) {
        const auto units = Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(cindral->GetPlayer());
        for (Entities::INodeControllable* unit : units) {
            const auto* entity = unit ? unit->GetEntity() : nullptr;
            if (entity && entity->RefData()) ++living[entity->GetEntityType()];
        }
    }
    const auto livingOf = [&living](TYPE type) {
        const auto found = living.find(type);
        // An empty result means that no unit of the kind was counted; it is read as zero further
        // down.
        return found == living.end() ? std::optional<int>{} : std::optional<int>{found->second};
    };
    // The entry of a kind in the battle compositions: the last composition that has it decides.
    const auto entryOf = [this](TYPE type) {
        const RandomSpawnEntityData* found = nullptr;
        for (const RandomSpawnDeployment& deployment : deployments) {
            for (const RandomSpawnEntityData& entry : deployment.entitiesData) {
                if (entry.entity && entry.entity->GetEntityType() == type) {
                    found = &entry;
                    // Leaves only the inner loop: the first matching entry within a composition
                    // counts, and a later composition can still replace it.
                    break;
                }
            }
        }
        return found;
    };

    std::vector<std::shared_ptr<Entities::IEntityVexil>> fewest;
    int fewestCount = 0;
    for (const RandomSpawnDeploymentInteractive& deployment : sarcophagusDeployments) {
        for (const auto& entity : deployment.entities) {
            if (!entity) continue;
            const TYPE type = entity->GetEntityType();
            const auto count = livingOf(type);
            const RandomSpawnEntityData* entry = entryOf(type);
            // With max 3, a kind with three alive is left out and one with two alive stays. A max
            // of 0, or a kind that no battle composition lists, sets no limit.
            if (entry && count && entry->max != 0 && *count >= entry->max) continue;
            const int alive = count.value_or(0);
            // The empty test lets the first unit set the count, whatever fewestCount starts at.
            // With 2, 1 and 1 alive for kinds in list order, the first is kept, then the second
            // clears it, and the third joins the second.
            if (fewest.empty() || alive < fewestCount) {
                fewest.clear();
                fewestCount = alive;
                fewest.push_back(entity);
            } else if (alive == fewestCount) {
                // A kind listed twice is added twice and so has twice the chance in the draw.
                fewest.push_back(entity);
            }
        }
    }

    if (fewest.empty()) {
        // Every kind at its maximum: any unit of the first deployment.
        if (sarcophagusDeployments.empty()) {
            WarnEmpty("sarcophagusDeployments");
            return nullptr;
        }
        // A list of one holds the draw to the first deployment, and the index 0 in a warning still
        // matches its real place.
        const std::vector<RandomSpawnDeploymentInteractive> first{sarcophagusDeployments.front()};
        return CreateInteractive(first, "sarcophagusDeployments");
    }
    RandomSpawnDeploymentInteractive release;
    // The tied units are wrapped as a single deployment so that CreateInteractive can do the final
    // draw and the copy.
    release.entities = std::move(fewest);
    const std::vector<RandomSpawnDeploymentInteractive> only{std::move(release)};
    return CreateInteractive(only, "sarcophagusDeployments");
}

std::shared_ptr<Entities::IEntityControllable> RandomSpawnConfig::CreateMiteTrapEntity() const
{
    return CreateInteractive(miteTrapDeployments, "miteTrapDeployments");
}

std::shared_ptr<Entities::IEntityControllable> RandomSpawnConfig::CreateRaggantSpawnEntity() const
{
    return CreateInteractive(raggantSpawnDeployments, "raggantSpawnDeployments");
}

std::shared_ptr<Entities::IEntityControllable> RandomSpawnConfig::CreateThroneLordEntity() const
{
    // A throne's lord is chosen as the battle starts, before the fight's own draws: with only one
    // lord to give it is taken without a draw, so a room's throne leaves those draws as they were.
    if (throneLordDeployments.size() == 1 && throneLordDeployments.front().entities.size() == 1) {
        return CopyEnemy(throneLordDeployments.front().entities.front());
    }
    // Other layouts take the usual path: a draw for the deployment, then one for the lord, with a
    // warning where a list is empty.
    return CreateInteractive(throneLordDeployments, "throneLordDeployments");
}

// Generators, props and turrets are plain entity data, so they go through CreateEntityData and
// EntityContent::Copy, not the enemy unit copy used above.
std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateGeneratorEntity() const
{
    return CreateEntityData(generatorDeployments, "generatorDeployments");
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateVexilPropsEntity() const
{
    return CreateEntityData(vexilPropsDeployments, "vexilPropsDeployments");
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateTurretEntity() const
{
    return CreateEntityData(turretDeployments, "turretDeployments");
}

std::shared_ptr<Entities::EntityDataBase> RandomSpawnConfig::CreateTurretCrossEntity() const
{
    return CreateEntityData(turretCrossDeployments, "turretCrossDeployments");
}

// Collects kinds from the battle compositions only; one found just in a trap, throne or
// sarcophagus list is not included. Minimums, maximums and weights play no part, so a kind of
// weight 0 is listed too.
std::set<TYPE> RandomSpawnConfig::GetAvailableTypes() const
{
    std::set<TYPE> types;
    for (const RandomSpawnDeployment& deployment : deployments) {
        for (const RandomSpawnEntityData& entry : deployment.entitiesData) {
            if (entry.entity) types.insert(entry.entity->GetEntityType());
        }
    }
    return types;
}

} // namespace Cindral::Dungeon::Exploration
