#pragma once

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/EntityControllableBehaviorInfo.h"
#include "entities/EntityLife.h"
#include "platform/util/Guid.h"
#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Brasswick::Engine {
class BehaviourAsset;
class BehaviourNodeRegistry;
class SharedVariableKinds;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class EntityControllableDataBase;
class IEntity;
class NodeControllable;

// A unit's saved battle state: its base values copied from the definition, its attributes,
// life, equipment and skills, its turn flags and counters, and the AI profile it plays. The
// owning unit, the entity, the portraits and the data-net cells are run-time links that a
// loaded record takes over from the record it replaces.
class NodeControllableData : public Saves::ISavedInjectable {
public:
    // Finds a behaviour-tree asset by its content name; null when there is none.
    using BehaviourTreeLookup =
        std::function<std::shared_ptr<const Brasswick::Engine::BehaviourAsset>(const std::string& name)>;

    NodeControllableData();
    ~NodeControllableData() override;
    NodeControllableData(const NodeControllableData&) = delete;
    NodeControllableData& operator=(const NodeControllableData&) = delete;

    // Where profiles find their trees; the game sets it before its content is read (an empty
    // lookup clears it). While it is set, a profile naming a tree it does not find fails to
    // read, in a definition file and in a save alike.
    static void SetBehaviourTrees(BehaviourTreeLookup lookup);
    static bool HasBehaviourTrees();
    static std::shared_ptr<const Brasswick::Engine::BehaviourAsset> FindBehaviourTree(const std::string& name);
    // A lookup that reads each tree from <contentRoot>/behaviours on first ask and keeps it; a
    // tree file that cannot be used counts as missing (the reader logs why, once). The
    // registries must outlive the lookup and every tree it hands out.
    static BehaviourTreeLookup ContentBehaviourTrees(std::filesystem::path contentRoot,
                                                     const Brasswick::Engine::BehaviourNodeRegistry& nodes,
                                                     const Brasswick::Engine::SharedVariableKinds& kinds);

    // Copies the entity's definition copy (the caller has set the entity up, which made that
    // copy) and takes its life object and name term. A profile already chosen is kept.
    void Setup(IEntity* entity, const std::shared_ptr<EntityControllableDataBase>& definition,
               Exploration::AWAKE_LEVEL entityAwakeLevel);
    // A kind's own part of the set-up, after the shared one (with the definition copy, or null).
    virtual void SetupKind(const EntityControllableDataBase* /*definition*/) {}
    // Builds the run-time state on the unit: attributes, items, skills, life and the AI tree;
    // the unit starts without buffs whatever the record held.
    void Initialize(NodeControllable* unit);
    // A kind's own part of the initialisation, after the shared one and before the buffs are
    // emptied.
    virtual void InitializeKind(NodeControllable* /*unit*/) {}
    // On the loaded record, with the current one as old; nothing unless both are unit records.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    // A kind's own part of the restore, after the links are taken over.
    virtual void InjectKind(NodeControllableData& /*old*/, NodeControllableData& /*loaded*/) {}
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The translated name term; a kind with a name of its own replaces it.
    virtual std::string GetName() const;

    // Uniform over the definition's armorMin..armorMax, both included; 0 without a definition.
    int GetArmor() const;
    int GetArmorType() const;
    // The entity's definition copy, or null.
    const EntityControllableDataBase* GetDefinition() const;

    // The health and armour pools: the definition copy's object after Setup, the record's own
    // after a load.
    EntityLife* GetLife() const { return life; }

    NodeControllable* node = nullptr;
    IEntity* entity = nullptr;
    Brasswick::Engine::Guid entityDataGuid;
    std::string sprAvatar;
    std::string sprAvatarDisabled;
    std::string matAvatar;
    Data::AttributeModifierContainer attributes;
    bool isActive = false;
    bool aiActivated = false;
    int aiNbAction = 0;
    int aiNbActionMax = 0;
    int damage = 0;
    int criticalRate = 0;
    int piercing = 0;
    int initiative = 0;
    int criticalDamage = 0;
    int dodgeRate = 0;
    int movementRangeMax = 0;
    float movementSpeed = 0.0f;
    float lumivellRadius = 0.0f;
    bool isRevivable = false;
    bool isMetalic = false;
    bool hasBlood = false;
    int revivedTimes = 0;
    int reviveCountdown = 0;
    bool hasEndedTurn = false;
    int nbActionThisTurn = 0;
    int nbCollectThisTurn = 0;
    bool hasBeenInMainLumivell = false;
    bool hasBeenInWeakLumivell = false;
    Data::EquipmentContainer equipments;
    Data::SkillContainer skills;
    // Not saved: recomputed by the data-net pass. Shared with their maker, never copied.
    std::shared_ptr<std::unordered_set<Grids::GridNode*>> mainLumivellRange =
        std::make_shared<std::unordered_set<Grids::GridNode*>>();
    std::shared_ptr<std::unordered_set<Grids::GridNode*>> weakLumivellRange =
        std::make_shared<std::unordered_set<Grids::GridNode*>>();
    bool inMainLumivellRange = false;
    bool inWeakLumivellRange = false;
    std::optional<EntityControllableBehaviorInfo> activeBehavior;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    Data::BuffContainer buffs;
    // The definition's name term; not saved, a loaded record takes it over.
    std::string unitName;

private:
    // For kinds that never reach the data net nor collect cognition whatever their definition
    // says (their row's I0): a data-net radius of 0 and a collection of 0 take the place of the
    // unit's own.
    void ZeroDataNetAndCollection();
    // Gives the unit's behaviour-tree component a fresh instance of the profile's tree.
    void StartBehaviour() const;
    // "skillEquipments": per skill, in order, the position in `equipments` of the item it
    // belongs to, -1 for none.
    void SerializeSkillEquipments(Brasswick::Engine::Archive& archive);
    // Loads the skills with their items (as read, when read from a save) and the unit.
    void LoadSkills(NodeControllable* unit);

    // The entity's definition copy, which the entity owns.
    const EntityControllableDataBase* definition = nullptr;
    EntityLife* life = nullptr;
    // A loaded record's pools (Setup points at the definition copy's instead).
    std::optional<EntityLife> loadedLife;
    // The item positions read with the skills, until Inject loads them.
    std::vector<int> skillEquipments;
};

} // namespace Cindral::Dungeon::Entities
