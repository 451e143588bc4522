/*
 * Carries a unit's battle state through set-up, initialisation, saving and loading. A new unit
 * goes through Setup, which copies the definition's values, then Initialize, which turns them into
 * attributes and ties items, skills and life to the unit. A loaded record goes through Serialize,
 * then Inject, which borrows the run-time links of the record it replaces and loads items and
 * skills again. Both paths start the AI through StartBehaviour, which finds its tree with one
 * lookup shared by all records.
 */
#include "entities/NodeControllableData.h"
#include "entities/UnitTraitTable.h"

#include "data/AttributeCognitionPointCollect.h"
#include "data/AttributeCritical.h"
#include "data/AttributeCriticalDamage.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDodge.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeLumivellRadius.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeMovementSpeed.h"
#include "data/AttributePiercing.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/NodeControllable.h"
#include "localization/I2LocalizationManager.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "data/Skill.h"
#include "platform/serialization/Archive.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Cindral::Dungeon::Entities {

namespace {

// Held as a function-local static, so it is built on first use and does not depend on the order in
// which globals are initialised.
NodeControllableData::BehaviourTreeLookup& TreeLookup()
{
    static NodeControllableData::BehaviourTreeLookup lookup;
    return lookup;
}

// Copes with a null unit or one without a game object, because log messages are built before
// anything is known about either.
std::string UnitName(const NodeControllable* unit)
{
    const auto* object = unit ? unit->GetGameObject() : nullptr;
    return object ? "'" + object->Name() + "'" : std::string("(no unit)");
}

} // namespace

NodeControllableData::NodeControllableData() = default;
NodeControllableData::~NodeControllableData() = default;

void NodeControllableData::SetBehaviourTrees(BehaviourTreeLookup lookup)
{
    TreeLookup() = std::move(lookup);
}

bool NodeControllableData::HasBehaviourTrees()
{
    return static_cast<bool>(TreeLookup());
}

std::shared_ptr<const Brasswick::Engine::BehaviourAsset> NodeControllableData::FindBehaviourTree(const std::string& name)
{
    // Calling an empty std::function throws, so an unset lookup is answered with null, the same
    // result as an unknown name.
    return TreeLookup() ? TreeLookup()(name) : nullptr;
}

NodeControllableData::BehaviourTreeLookup NodeControllableData::ContentBehaviourTrees(
    std::filesystem::path contentRoot, const Brasswick::Engine::BehaviourNodeRegistry& nodes,
    const Brasswick::Engine::SharedVariableKinds& kinds)
{
    // A file that failed stays in the cache too, so it is read (and its fault logged) once.
    using Trees = std::map<std::string, std::shared_ptr<const Brasswick::Engine::BehaviourAsset>, std::less<>>;
    // The cache sits behind a shared pointer because std::function copies its callable: each copy
    // of the lookup then fills and reads the same map. The registries are captured by reference
    // instead.
    auto trees = std::make_shared<Trees>();
    return [trees, root = std::move(contentRoot), &nodes, &kinds](const std::string& name)
               -> std::shared_ptr<const Brasswick::Engine::BehaviourAsset> {
        auto found = trees->find(name);
        if (found == trees->end()) {
            found = trees->emplace(name, Brasswick::Engine::BehaviourAsset::Load(root, name, nodes, kinds)).first;
        }
        return found->second && !found->second->Failed() ? found->second : nullptr;
    };
}

void NodeControllableData::Setup(IEntity* setupEntity, const std::shared_ptr<EntityControllableDataBase>& copy,
                                 Exploration::AWAKE_LEVEL entityAwakeLevel)
{
    entity = setupEntity;
    // Only a raw pointer is kept, so the copy has to stay alive for as long as this record uses
    // its definition or its life.
    definition = copy.get();
    if (!copy) {
        // Without a definition the fields below, life included, keep the values they had, yet the
        // kind's hook still runs and must accept null.
        SetupKind(nullptr);
        return;
    }
    sprAvatar = copy->sprAvatar;
    sprAvatarDisabled = copy->sprAvatarDisabled;
    matAvatar = copy->matAvatar;
    // Containers are replaced before they are filled, here and below, so a second Setup does not
    // pile new entries on old ones.
    attributes = Data::AttributeModifierContainer();
    isActive = true;
    aiActivated = true;
    aiNbActionMax = copy->aiNbActionMax;
    damage = copy->damage;
    criticalRate = copy->criticalRate;
    criticalDamage = copy->criticalDamage;
    piercing = copy->piercing;
    initiative = copy->initiative;
    dodgeRate = copy->dodgeRate;
    movementRangeMax = copy->movementRangeMax;
    movementSpeed = copy->movementSpeed;
    lumivellRadius = copy->lumivellRadius;
    isRevivable = copy->reviveable;
    isMetalic = copy->isMetalic;
    hasBlood = copy->hasBlood;
    // The very object of the entity's own copy: the unit's pools are the definition's.
    life = &copy->life;
    equipments = Data::EquipmentContainer();
    equipments.Add(copy->GetEquipments());
    skills = Data::SkillContainer();
    skills.Add(copy->GetSkills());
    if (!copy->behaviors.empty() && !activeBehavior) {
        // The upper bound is exclusive: with 3 profiles the index is 0, 1 or 2. The emptiness test
        // before it keeps the range from being empty.
        const int index = Brasswick::Engine::Random::Range(0, static_cast<int>(copy->behaviors.size()));
        activeBehavior = copy->behaviors[static_cast<std::size_t>(index)];
    }
    awakeLevel = entityAwakeLevel;
    unitName = copy->unitName;
    // Runs last, so a kind can read or override any of the shared values set above.
    SetupKind(copy.get());
}

void NodeControllableData::Initialize(NodeControllable* unit)
{
    // Set before anything else because StartBehaviour, further down, reaches the game object
    // through this link.
    node = unit;
    attributes.CacheData();
    // Gives -5 to 5, so a base initiative of 10 becomes 5 to 15. The roll goes into the attribute
    // only; the initiative field keeps its base value, and a second Initialize rolls afresh from
    // it.
    const int offset = Brasswick::Engine::Random::Range(-5, 6);
    Data::AttributeDamage attrDamage(static_cast<float>(damage));
    Data::AttributeCritical attrCritical(static_cast<float>(criticalRate));
    Data::AttributeCriticalDamage attrCriticalDamage(static_cast<float>(criticalDamage));
    Data::AttributePiercing attrPiercing(static_cast<float>(piercing));
    Data::AttributeInitiative attrInitiative(static_cast<float>(initiative + offset));
    Data::AttributeDodge attrDodge(static_cast<float>(dodgeRate));
    Data::AttributeMovementRangeMax attrMovement(static_cast<float>(movementRangeMax));
    Data::AttributeMovementSpeed attrSpeed(movementSpeed);
    // Always one point per collect here, whatever the definition says.
    Data::AttributeCognitionPointCollect attrCollect(1.0f);
    Data::AttributeLumivellRadius attrRadius(lumivellRadius);
    // The list holds pointers to the base type, so each attribute keeps its derived type; a list
    // of Attribute values would slice them.
    for (Data::Attribute* attribute : std::initializer_list<Data::Attribute*>{
             &attrDamage, &attrCritical, &attrCriticalDamage, &attrPiercing, &attrInitiative, &attrDodge,
             &attrMovement, &attrSpeed, &attrCollect, &attrRadius}) {
        attributes.Add(*attribute);
    }
    // Empty item slots are skipped, whereas the skill loops dereference without a check, so the
    // skill container must not hold nulls.
    for (const auto& item : equipments.Gets()) {
        if (item) item->Initialize(unit);
    }
    for (const auto& skill : skills.GetAllSkills()) skill->Initialize(skill->GetEquipment(), unit);
    // Every skill of the set becomes usable; one a save or an effect already placed keeps its place.
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
    if (life) life->Init(unit);
    // Fresh sets: the old ones may be shared with whoever computed them.
    mainLumivellRange = std::make_shared<std::unordered_set<Grids::GridNode*>>();
    weakLumivellRange = std::make_shared<std::unordered_set<Grids::GridNode*>>();
    StartBehaviour();
    // Kinds that never reach the data net nor collect cognition, whatever their definition says.
    if (unit && UnitTraitTable::Of(*unit).initialize == UnitTraits::INITIALIZE::I0) ZeroDataNetAndCollection();
    InitializeKind(unit);
    // Emptied at the very end, so buffs put on this record by the items, skills, life or kind hook
    // above are dropped as well.
    buffs = Data::BuffContainer();
}

void NodeControllableData::ZeroDataNetAndCollection()
{
    // Relies on being called after Initialize has added the unit's own radius and one-point
    // collection: the zeros take their place only because they come later.
    Data::AttributeLumivellRadius radius(0.0f);
    Data::AttributeCognitionPointCollect collect(0.0f);
    attributes.Add(radius);
    attributes.Add(collect);
}

// Works on the loaded record, not on this one. It does not build attributes from the base values
// as Initialize does: they came with the save, so the initiative rolled earlier is kept.
void NodeControllableData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* oldData = dynamic_cast<NodeControllableData*>(old);
    auto* newData = dynamic_cast<NodeControllableData*>(loaded);
    if (!oldData || !newData) return;
    // The links come first, since the behaviour start, the item and skill loads and the life
    // set-up below all use the node.
    newData->node = oldData->node;
    newData->entity = oldData->entity;
    newData->definition = oldData->definition;
    // The pointers are shared, not the cells copied, so both records refer to the same sets until
    // one of them is given new ones.
    newData->mainLumivellRange = oldData->mainLumivellRange;
    newData->weakLumivellRange = oldData->weakLumivellRange;
    newData->sprAvatar = oldData->sprAvatar;
    newData->sprAvatarDisabled = oldData->sprAvatarDisabled;
    newData->matAvatar = oldData->matAvatar;
    newData->unitName = oldData->unitName;
    // A fresh instance, as at initialisation: two units of one profile never share variables.
    newData->StartBehaviour();
    // The kind's hook runs before items, skills and life are loaded, so it cannot count on them
    // being tied to the unit yet.
    newData->InjectKind(*oldData, *newData);
    NodeControllable* unit = newData->node;
    for (const auto& item : newData->equipments.Gets()) {
        if (item) item->Load(unit);
    }
    // What a skill derives from the loaded records is rebuilt by the battle load afterwards.
    newData->LoadSkills(unit);
    if (newData->life) newData->life->Init(unit);
}

void NodeControllableData::LoadSkills(NodeControllable* unit)
{
    const auto& items = equipments.Gets();
    const auto& all = skills.GetAllSkills();
    // A record that was not read from a save has no positions: its skills keep their items.
    const bool read = skillEquipments.size() == all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        Data::IEquipment* item = all[i]->GetEquipment();
        if (read) {
            const int position = skillEquipments[i];
            // With items A and B, positions {1, -1} give the first skill B and the second none.
            // The range test also turns a position outside the list into no item instead of
            // indexing past its end.
            item = position >= 0 && static_cast<std::size_t>(position) < items.size() ? items[position].get() : nullptr;
        }
        all[i]->Load(item, unit);
    }
    // Positions serve one load only. Once they are gone, a later call on a unit with skills sees a
    // size mismatch and lets each skill keep the item it has.
    skillEquipments.clear();
}

void NodeControllableData::StartBehaviour() const
{
    // A missing profile, unit, game object or tree component ends the start silently; only a tree
    // name that finds nothing is logged.
    if (!activeBehavior || !node || !node->GetGameObject()) return;
    auto* tree = node->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
    if (!tree) return;
    auto asset = FindBehaviourTree(activeBehavior->behaviorTree);
    if (!asset) {
        Brasswick::Engine::Log::Error("Unit " + UnitName(node) + ": no behaviour tree '" + activeBehavior->behaviorTree +
                                      "' for its AI profile");
        return;
    }
    // The asset is shared between units and const, so the component gets an instance of its own,
    // which has to be in place before Initialize runs.
    tree->SetExternalBehaviour(asset->Instantiate());
    tree->Initialize();
}

std::string NodeControllableData::GetName() const
{
    return Boot::I2LocalizationManager::TranslateAndFormat(unitName);
}

int NodeControllableData::GetArmor() const
{
    if (!definition) return 0;
    // Rolled anew on each call: armorMin 2 and armorMax 4 give Range(2, 5), hence 2, 3 or 4. A
    // caller that needs one steady value must store the result.
    return Brasswick::Engine::Random::Range(definition->armorMin, definition->armorMax + 1);
}

int NodeControllableData::GetArmorType() const
{
    return definition ? static_cast<int>(definition->armorType) : 0;
}

const EntityControllableDataBase* NodeControllableData::GetDefinition() const
{
    return definition;
}

// One method both reads and writes, so a field added here is handled in both directions under the
// same key.
void NodeControllableData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("entityDataGuid", entityDataGuid);
    archive.Field("attributes", attributes);
    archive.Field("isActive", isActive);
    archive.Field("aiActivated", aiActivated);
    archive.Field("aiNbAction", aiNbAction);
    archive.Field("aiNbActionMax", aiNbActionMax);
    archive.Field("damage", damage);
    archive.Field("criticalRate", criticalRate);
    archive.Field("piercing", piercing);
    archive.Field("initiative", initiative);
    archive.Field("criticalDamage", criticalDamage);
    archive.Field("dodgeRate", dodgeRate);
    archive.Field("movementRangeMax", movementRangeMax);
    archive.Field("movementSpeed", movementSpeed);
    archive.Field("lumivellRadius", lumivellRadius);
    archive.Field("isRevivable", isRevivable);
    archive.Field("isMetalic", isMetalic);
    archive.Field("hasBlood", hasBlood);
    archive.Field("revivedTimes", revivedTimes);
    archive.Field("reviveCountdown", reviveCountdown);
    archive.Field("hasEndedTurn", hasEndedTurn);
    archive.Field("nbActionThisTurn", nbActionThisTurn);
    archive.Field("nbCollectThisTurn", nbCollectThisTurn);
    archive.Field("hasBeenInMainLumivell", hasBeenInMainLumivell);
    archive.Field("hasBeenInWeakLumivell", hasBeenInWeakLumivell);
    if (archive.IsReading()) {
        // Read into the record's own storage, since the pools used after Setup belong to the
        // definition copy. The life pointer then aims inside this object, which holds because
        // records cannot be copied; a save without life leaves it null.
        archive.Field("life", loadedLife);
        life = loadedLife ? &*loadedLife : nullptr;
    } else if (life) {
        archive.Field("life", *life);
    }
    archive.Field("equipments", equipments);
    archive.Field("skills", skills);
    // Has to follow equipments and skills, because the positions index the first and are counted
    // against the second.
    SerializeSkillEquipments(archive);
    archive.Field("inMainLumivellRange", inMainLumivellRange);
    archive.Field("inWeakLumivellRange", inWeakLumivellRange);
    // The profile checks its tree as it is read.
    archive.Field("activeBehavior", activeBehavior);
    archive.Field("awakeLevel", awakeLevel);
    archive.Field("buffs", buffs);
}

void NodeControllableData::SerializeSkillEquipments(Brasswick::Engine::Archive& archive)
{
    const auto& items = equipments.Gets();
    const auto& all = skills.GetAllSkills();
    if (archive.IsWriting()) {
        std::vector<int> positions;
        for (const auto& skill : all) {
            Data::IEquipment* item = skill->GetEquipment();
            // Items are matched by address, so an equal but separate item does not count as held.
            const auto found = std::find_if(items.begin(), items.end(), [item](const auto& held) { return held.get() == item; });
            // With items A, B and C, a skill of C is saved as 2. A skill without an item gets -1
            // even if an empty slot matched its null. One entry is pushed per skill whatever the
            // case, which the size checks on reading depend on.
            positions.push_back(item && found != items.end() ? static_cast<int>(found - items.begin()) : -1);
            if (item && found == items.end()) {
                const auto asset = skill->GetRefSkill();
                Brasswick::Engine::Log::Warning("Unit " + UnitName(node) + ": skill '" + (asset ? asset->name : std::string()) +
                                                "' belongs to an item the unit does not hold; it is saved without one");
            }
        }
        archive.Field("skillEquipments", positions);
        return;
    }
    archive.Field("skillEquipments", skillEquipments);
    // Three positions for four skills, for example, could not be paired reliably, so the read is
    // reported as failed rather than matched in part.
    if (skillEquipments.size() != all.size()) {
        archive.Fail("skillEquipments: " + std::to_string(skillEquipments.size()) + " item positions for " +
                     std::to_string(all.size()) + " skills");
    }
    for (std::size_t i = 0; i < skillEquipments.size(); ++i) {
        const int position = skillEquipments[i];
        // With 2 items the accepted positions are -1, 0 and 1. The size is cast to int because
        // comparing -1 with an unsigned size would turn it into a huge number and reject it.
        if (position < -1 || position >= static_cast<int>(items.size())) {
            archive.Fail("skillEquipments[" + std::to_string(i) + "]: no item at position " + std::to_string(position) +
                         " of " + std::to_string(items.size()));
        }
    }
}

} // namespace Cindral::Dungeon::Entities
