/*
 * Keeps two views of a commander in step: the saved fields, where `equipments` maps slots to
 * shared part assets, and the run-time view built from them in equipmentsData, skillsData and
 * attributes. AddCustomization and RemoveCustomization change both views together and then refresh
 * the hub model if there is one. A new record is filled by Setup. A loaded one goes through
 * Serialize, then OnDeserialized, and SetupSkills and SetupEquipments then rebuild its run-time
 * view. GenerateForgewright reads the result and writes it into a private copy of a commander
 * definition for the mission entity.
 */
#include "hub/ForgewrightData.h"

#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeCognitionPointCollect.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDodge.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeLumivellRadius.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributePiercing.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentBehaviourOwnerAttributeModifier.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillInstance.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityContent.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeData.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/Archive.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace Cindral::Hub {

namespace {

// A copy of the library's skill tree bound to `progress`; null without a library tree.
std::shared_ptr<SkillTree> BoundSkillTree(const std::shared_ptr<SkillTreeData>& progress, const std::string& owner)
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    // A missing library or tree is an expected state during loading, so it gives null without a
    // log entry; a copy that fails is logged.
    if (!library || !library->skillTreeConfig) return nullptr;
    const Brasswick::Engine::Serializer* serializer = Dungeon::Entities::EntityContent::GetSerializer();
    // This text is reported when there is no serializer, because Clone then never runs to write
    // its own reason.
    std::string error = "no content registry to copy it through";
    auto tree = serializer ? std::dynamic_pointer_cast<SkillTree>(library->skillTreeConfig->Clone(*serializer, &error)) : nullptr;
    if (!tree) {
        Brasswick::Engine::Log::Error("The skill tree of the " + owner + " cannot be made: " + error);
        return nullptr;
    }
    // Progress is bound to the clone, never to the library's tree, so two commanders can have
    // different skills unlocked in the same tree.
    tree->Initialize(progress);
    return tree;
}

std::string SlotName(SLOT slot)
{
    // The number is printed rather than a name, which also works for a value outside the enum, as
    // when Serialize reports an unknown slot.
    return std::to_string(static_cast<int>(slot));
}

} // namespace

// The sheet and the progress exist from the start, but `skillTree` stays null until Setup,
// OnDeserialized or BindSkillTree makes it.
ForgewrightData::ForgewrightData()
    : statistics(std::make_shared<ForgewrightStatsContainer>()), skillTreeData(std::make_shared<SkillTreeData>())
{
}

ForgewrightData::~ForgewrightData() = default;

void ForgewrightData::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityData::Serialize(archive);
    archive.Field("info", info);
    archive.Field("skillTreePoints", skillTreePoints);
    archive.Field("level", level);
    archive.Field("skillTreeData", skillTreeData);
    if (archive.IsReading()) {
        // Presence is noted apart from the value because a field that was absent and one saved as
        // 0 or empty look the same once read. OnDeserialized uses these flags, and starting from a
        // cleared set keeps an earlier read from leaking in.
        read = Read{};
        read.firstname = archive.Names("firstname");
        read.lastname = archive.Names("lastname");
        read.xp = archive.Names("xp");
        read.augmentCapacity = archive.Names("augmentCapacity");
        read.equipments = archive.Names("equipments");
    }
    archive.Field("firstname", firstname);
    archive.Field("lastname", lastname);
    archive.Field("xp", xp);
    archive.Field("augmentCapacity", augmentCapacity);
    archive.Field("statistics", statistics);
    archive.Field("equipments", equipments);
    // The checks and repairs below apply to data just read; writing ends here and leaves the
    // record as it is.
    if (!archive.IsReading()) return;
    if (level < 0) archive.Fail("level: negative value " + std::to_string(level));
    if (xp < 0) archive.Fail("xp: negative value " + std::to_string(xp));
    if (augmentCapacity < 0) archive.Fail("augmentCapacity: negative value " + std::to_string(augmentCapacity));
    if (!statistics) statistics = std::make_shared<ForgewrightStatsContainer>();
    // The loop header has no increment: a kept entry advances by hand and a dropped one continues
    // from the iterator that erase returns. The slot is checked before the part, so an unknown
    // slot fails the read even when its part is null.
    for (auto entry = equipments.begin(); entry != equipments.end();) {
        if (!IsValidSlot(entry->first)) archive.Fail("equipments: unknown slot " + SlotName(entry->first));
        if (entry->second) {
            ++entry;
            continue;
        }
        Brasswick::Engine::Log::Warning("The " + Describe() + ": the part saved in slot " + SlotName(entry->first) +
                                        " (field 'equipments') is no longer in the game; the slot is left empty");
        entry = equipments.erase(entry);
    }
}

void ForgewrightData::OnDeserialized()
{
    // The base has taken the saved modifiers out (or made default attributes); the skills and
    // parts give theirs again after this.
    if (const auto* definition = dynamic_cast<const Dungeon::Entities::ForgewrightDataBase*>(baseData.get())) {
        // A saved value wins even when it is zero: with 50 experience in the definition, a file
        // that says 0 keeps 0, and a file without the field gets 50.
        if (!read.firstname) firstname = definition->firstname;
        if (!read.lastname) lastname = definition->lastname;
        if (!read.xp) xp = definition->xp;
        if (!read.augmentCapacity) augmentCapacity = definition->augmentCapacity;
        // A saved empty map stays empty, so a commander stripped of parts does not get the
        // definition's back. The assets are just stored here; SetupEquipments later turns them
        // into run-time equipment with modifiers and skills.
        if (!read.equipments) {
            equipments.clear();
            for (const auto& [slot, asset] : definition->GetSlotEquipments()) {
                if (asset) equipments[slot] = asset;
            }
        }
    }
    read = Read{};
    // The progress must exist before the tree, which is initialized with this same object.
    if (!skillTreeData) skillTreeData = std::make_shared<SkillTreeData>();
    skillTree = BoundSkillTree(skillTreeData, Describe());
}

void ForgewrightData::Setup(const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition)
{
    // The tree progress and the parts are not there yet: the definition's own skills and items.
    equipments.clear();
    // With no tree and no parts, the SetupSkills and SetupEquipments overrides add nothing of
    // their own if they run during the base set-up, so nothing from an earlier use of the record
    // is plugged in again.
    skillTree.reset();
    EntityData::Setup(definition);
    const auto* commander = dynamic_cast<const Dungeon::Entities::ForgewrightDataBase*>(definition.get());
    // A definition of another type leaves the progression and names as they were; its slot parts
    // are still plugged below.
    if (commander) {
        level = commander->level;
        xp = commander->xp;
        augmentCapacity = commander->augmentCapacity;
        skillTreePoints = commander->skillTreePoints;
    }
    // New objects replace the old ones instead of being cleared in place, so whoever still shares
    // the previous sheet or progress keeps it unchanged.
    statistics = std::make_shared<ForgewrightStatsContainer>();
    skillTreeData = std::make_shared<SkillTreeData>();
    skillTree = BoundSkillTree(skillTreeData, Describe());
    if (definition) {
        const Equipments slotParts = definition->GetSlotEquipments();
        // Going through AddCustomization rather than filling the map gives each part its run-time
        // equipment, modifiers and skills. A null asset is logged and skipped.
        for (const auto& [slot, asset] : slotParts) AddCustomization(slot, asset);
    }
    if (commander) {
        firstname = commander->firstname;
        lastname = commander->lastname;
    }
    // This takes a new identity even if the record already has one, unlike GetInfo, which fills a
    // missing one. Without a library `info` is left alone, and GetInfo can still supply one later.
    if (auto* library = Dungeon::Entities::CindralLibrary::Instance()) info = library->GetNextForgewrightInfo();
}

void ForgewrightData::SetupSkills()
{
    EntityData::SetupSkills();
    // Without a tree the commander has just the base skills; no error is raised here.
    if (!skillTreeData || !skillTree) return;
    for (const auto& asset : skillTree->GetUnlockedSkills()) AddSkill(asset);
}

void ForgewrightData::SetupEquipments()
{
    EntityData::SetupEquipments();
    // The loop needs a copy: AddCustomization erases the slot's entry and inserts it again, which
    // would invalidate an iterator into `equipments`. The copy also keeps the asset alive while
    // its entry is gone.
    const Equipments plugged = equipments;
    for (const auto& [slot, asset] : plugged) AddCustomization(slot, asset);
}

void ForgewrightData::AddSkill(const std::shared_ptr<Dungeon::Data::Skill>& asset)
{
    if (!asset) return;
    auto skill = std::make_shared<Dungeon::Data::SkillInstance>(asset, false);
    // PlugIn passes the granting equipment where this passes null. DropEquipment matches skills by
    // their equipment, so skills added here stay when a part is unplugged.
    skill->Initialize(nullptr, this);
    if (auto owner = skill->Get<Dungeon::Data::SkillBehaviourOwnerAttributeModifier>()) {
        attributes.AddModifiers(owner->GetAttributes().GetAll());
    }
    skillsData.push_back(std::move(skill));
}

std::shared_ptr<Dungeon::Data::Equipment> ForgewrightData::GetCustomization(SLOT slot) const
{
    // A lookup with find does not insert, so asking about an empty slot never leaves a null entry
    // in the map.
    const auto found = equipments.find(slot);
    return found == equipments.end() ? nullptr : found->second;
}

std::shared_ptr<Dungeon::Data::IEquipment> ForgewrightData::GetEquipment(SLOT slot, const std::shared_ptr<Dungeon::Data::Equipment>& asset) const
{
    // Both slot and asset must match, because the same asset can be plugged into two slots and
    // each has its own run-time instance.
    for (const auto& item : equipmentsData) {
        if (item && item->GetInfo().Slot() == slot && item->GetRefEquipment() == asset) return item;
    }
    return nullptr;
}

std::shared_ptr<Dungeon::Data::IEquipment> ForgewrightData::GetEquipment(SLOT slot) const
{
    const auto asset = GetCustomization(slot);
    return asset ? GetEquipment(slot, asset) : nullptr;
}

void ForgewrightData::AddCustomization(SLOT slot, const std::shared_ptr<Dungeon::Data::Equipment>& asset)
{
    if (!asset) {
        // Stored, a null part would keep the slot taken for good.
        Brasswick::Engine::Log::Warning("The " + Describe() + ": no part to plug into slot " + SlotName(slot) + "; nothing is stored");
        return;
    }
    // Unplugging comes first even when the same asset goes back in. Otherwise the slot would have
    // two run-time equipments, their modifiers would add up, and GetEquipment would keep finding
    // the older one.
    RemoveCustomization(slot);
    PlugIn(slot, asset);
    RefreshModels();
}

void ForgewrightData::PlugIn(SLOT slot, const std::shared_ptr<Dungeon::Data::Equipment>& asset)
{
    auto item = std::make_shared<Dungeon::Data::EquipmentInstance>(asset, false);
    item->Initialize(this);
    // The slot is written on the instance because GetEquipment and PlugCosts identify a plugged
    // part by it.
    item->GetInfo().Slot(slot);
    equipmentsData.push_back(item);
    if (auto owner = item->Get<Dungeon::Data::EquipmentBehaviourOwnerAttributeModifier>()) {
        attributes.AddModifiers(owner->GetAttributes().GetAll());
    }
    for (const auto& granted : item->GetAdditionalSkills()) {
        if (!granted) continue;
        // The raw equipment pointer ties the skill to its part, and DropEquipment later finds the
        // skill by it. The skill must therefore leave skillsData together with the equipment.
        granted->Initialize(item.get(), this);
        if (auto owner = granted->Get<Dungeon::Data::SkillBehaviourOwnerAttributeModifier>()) {
            attributes.AddModifiers(owner->GetAttributes().GetAll());
        }
        skillsData.push_back(granted);
    }
    // The map keeps the shared asset, not the instance; this entry is what Serialize saves.
    equipments[slot] = asset;
}

void ForgewrightData::DropEquipment(const std::shared_ptr<Dungeon::Data::IEquipment>& item)
{
    // `item` must be the caller's own pointer, not a reference to an element of equipmentsData,
    // since it is still used after this erase.
    std::erase(equipmentsData, item);
    if (auto owner = item->Get<Dungeon::Data::EquipmentBehaviourOwnerAttributeModifier>()) {
        attributes.RemoveModifiers(owner->GetAttributes().GetAll());
    }
    // Walking backwards makes erasing in place work, as the elements that shift have already been
    // visited. With three skills the index takes 2, 1 and 0, and the test before the decrement
    // stops the unsigned counter from wrapping.
    for (auto skill = skillsData.size(); skill-- > 0;) {
        const std::shared_ptr<Dungeon::Data::ISkill> held = skillsData[skill];
        if (!held || held->GetEquipment() != item.get()) continue;
        if (auto owner = held->Get<Dungeon::Data::SkillBehaviourOwnerAttributeModifier>()) {
            attributes.RemoveModifiers(owner->GetAttributes().GetAll());
        }
        skillsData.erase(skillsData.begin() + static_cast<std::ptrdiff_t>(skill));
    }
}

void ForgewrightData::RemoveCustomization(SLOT slot)
{
    const std::shared_ptr<Dungeon::Data::Equipment> asset = GetCustomization(slot);
    if (!asset) return;
    // A part that is in the map but was never turned into run-time equipment has nothing to drop;
    // its entry is still erased below.
    if (auto item = GetEquipment(slot, asset)) DropEquipment(item);
    if (CustomizationForgewrightModel* shown = model.Get()) {
        using Dungeon::Data::EQUIPMENT_LEVEL;
        // The backpack slots are reset whichever slot is emptied. The refresh at the end passes
        // the equipment that remains, so parts still plugged there are given to the model again.
        for (const SLOT reset : {slot, SLOT::BACKPACK_1, SLOT::BACKPACK_2, SLOT::BACKPACK_3}) {
            shown->Show(reset, SLOT_ITEM::DEFAULT, EQUIPMENT::NONE, EQUIPMENT_LEVEL::LVL_1, nullptr);
        }
    }
    equipments.erase(slot);
    RefreshModels();
}

int ForgewrightData::GetTotalEnergy() const
{
    using TAG = Dungeon::Data::SkillBehaviourTag::TAG;
    int total = augmentCapacity;
    for (const auto& skill : skillsData) {
        const Dungeon::Data::SkillBehaviourTag* tag = skill ? skill->GetBehaviourTag() : nullptr;
        // With a capacity of 10 and two skills tagged CARRY_STUFF the total is 20. The skills may
        // come from the definition, the tree or a part, so unplugging a part can lower the budget
        // as well as free its cost.
        if (tag && tag->Has(TAG::CARRY_STUFF)) total += 5;
    }
    return total;
}

int ForgewrightData::PlugCosts(std::optional<SLOT> except) const
{
    int used = 0;
    for (const auto& [slot, asset] : equipments) {
        const auto item = GetEquipment(slot, asset);
        // Parts without run-time equipment are not counted, such as those taken from the
        // definition in OnDeserialized before SetupEquipments has run. A part without the model
        // behaviour costs nothing.
        if (!item || (except && item->GetInfo().Slot() == *except)) continue;
        if (auto look = item->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>()) used += look->GetPlugCost();
    }
    return used;
}

int ForgewrightData::GetUsedEnergy() const
{
    return PlugCosts(std::nullopt);
}

int ForgewrightData::GetRemainingEnergy() const
{
    // The difference is not clamped: it goes negative when the costs exceed the budget, for
    // example after a part that granted a CARRY_STUFF skill is removed.
    return GetTotalEnergy() - GetUsedEnergy();
}

int ForgewrightData::GetRemainingEnergyForSlot(SLOT slot) const
{
    // The slot's present part is left out because a new one would replace it. With a total of 20,
    // a part costing 6 in this slot and one costing 4 elsewhere, 10 remains overall but 16 is
    // available here.
    return GetTotalEnergy() - PlugCosts(slot);
}

void ForgewrightData::AddLevel()
{
    // Whether the commander has earned the level is not checked here, and experience beyond the
    // need is not carried over.
    ++level;
    xp = 0;
    ++skillTreePoints;
}

bool ForgewrightData::BindSkillTree()
{
    if (!skillTreeData) skillTreeData = std::make_shared<SkillTreeData>();
    // A tree that already exists is kept, so repeated calls do not make new copies.
    if (!skillTree) skillTree = BoundSkillTree(skillTreeData, Describe());
    return skillTree != nullptr;
}

void ForgewrightData::SetSkillTreeData(std::shared_ptr<SkillTreeData> value)
{
    skillTreeData = std::move(value);
    // The event follows the assignment so that listeners reading the progress see the new one.
    OnSkillTreeDataChanged.Invoke();
}

Brasswick::Engine::GameObject* ForgewrightData::SpawnGameObject()
{
    CustomizationForgewrightModel* shown = SpawnModel();
    return shown ? shown->GetGameObject() : nullptr;
}

std::string ForgewrightData::GetName() const
{
    return firstname + " " + lastname;
}

int ForgewrightData::GetDeploymentCost() const
{
    return baseData ? baseData->deploymentCost : 0;
}

std::shared_ptr<Dungeon::Entities::IEntityCindral> ForgewrightData::CreateEntity()
{
    return GenerateForgewright();
}

std::shared_ptr<Dungeon::Entities::Forgewright> ForgewrightData::GenerateForgewright()
{
    using Dungeon::Entities::ForgewrightDataBase;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    // The library's default commander; without a library (content still loading, as for the
    // debug test teams) the record's own definition stands in.
    std::shared_ptr<ForgewrightDataBase> fallback =
        library ? std::dynamic_pointer_cast<ForgewrightDataBase>(
                      library->GetDefaultDataBase(Dungeon::Entities::EntityDataBase::TYPE::FORGEWRIGHT))
                : nullptr;
    // The record's own definition also serves when the library has no default commander or its
    // default is of another type.
    if (!fallback) fallback = std::dynamic_pointer_cast<ForgewrightDataBase>(baseData);
    if (!fallback) {
        Brasswick::Engine::Log::Error("No entity can be made of the " + Describe() + ": it has no commander definition");
        return nullptr;
    }
    std::string error;
    // The values below are written into this copy; writing them into `fallback` would change a
    // definition that others share.
    auto working = std::dynamic_pointer_cast<ForgewrightDataBase>(Dungeon::Entities::EntityContent::Copy(*fallback, &error));
    if (!working) {
        Brasswick::Engine::Log::Error("No entity can be made of the " + Describe() + ": " + error);
        return nullptr;
    }
    auto entity = std::make_shared<Dungeon::Entities::Forgewright>();
    forgewright = entity;
    // The commander's unit works on its record (statistics, identity); null for a record not
    // held by a shared pointer.
    entity->data = std::dynamic_pointer_cast<ForgewrightData>(weak_from_this().lock());
    // The entity is given the shared definition as its reference, while the filled copy becomes
    // its baseData at the end.
    entity->RefData(fallback);

    namespace D = Dungeon::Data;
    // The conversion cuts the fraction instead of rounding, so 12.9 becomes 12.
    const auto whole = [](float value) { return static_cast<int>(value); };
    // Raw values are taken because the parts and skills are handed over separately below; values
    // that already included their modifiers could count them twice.
    Dungeon::Entities::EntityLife life(whole(attributes.GetRawValue<D::AttributeHPMax>()),
                                       whole(attributes.GetRawValue<D::AttributeArmorEnergeticMax>()),
                                       whole(attributes.GetRawValue<D::AttributeArmorPhysicalMax>()));
    // The unit starts the mission at full health and armor, whatever happened in an earlier one.
    life.hp = life.hpMax;
    life.armorEnergetic = life.armorEnergeticMax;
    life.armorPhysical = life.armorPhysicalMax;
    working->life = life;
    working->damage = whole(attributes.GetRawValue<D::AttributeDamage>());
    working->dodgeRate = whole(attributes.GetRawValue<D::AttributeDodge>());
    working->criticalRate = whole(attributes.GetRawValue<D::AttributeCritical>());
    working->piercing = whole(attributes.GetRawValue<D::AttributePiercing>());
    working->initiative = whole(attributes.GetRawValue<D::AttributeInitiative>());
    working->movementRangeMax = whole(attributes.GetRawValue<D::AttributeMovementRangeMax>());
    working->cognitionPointCollect = whole(attributes.GetRawValue<D::AttributeCognitionPointCollect>());
    working->lumivellRadius = attributes.GetRawValue<D::AttributeLumivellRadius>();
    working->firstname = firstname;
    working->lastname = lastname;
    working->level = level;
    working->xp = xp;
    working->augmentCapacity = augmentCapacity;
    working->skillTreePoints = skillTreePoints;
    if (info) {
        working->sprAvatar = info->avatarEnabled;
        working->sprAvatarDisabled = info->avatarDisabled;
        working->matAvatar = info->matAvatar;
    } else if (library) {
        // Content still loading (a debug test team) has no identities to give yet: no warning.
        Brasswick::Engine::Log::Warning("The " + Describe() + " has no identity; its unit keeps the default commander's portraits");
    }
    // The commander's own gear only: the default definition's skills and parts would come on top
    // of it otherwise.
    working->slotEquipments.clear();
    working->skills.clear();
    // The default's unslotted parts are replaced by those of the record's own definition, or by
    // none when it has no definition.
    working->equipments = baseData ? baseData->equipments : std::vector<std::shared_ptr<D::Equipment>>{};
    for (const auto& [slot, asset] : equipments) {
        if (asset) working->AddEquipment(slot, asset);
    }
    // Skills are passed as assets from the definition and the tree, not from skillsData, whose
    // instances are bound to this record.
    if (baseData) working->AddSkills(baseData->skills);
    // The nodes bought reach the mission even when the tree copy could not be made earlier.
    if (skillTreeData && BindSkillTree()) working->AddSkills(skillTree->GetUnlockedSkills());
    entity->baseData = working;
    return entity;
}

int ForgewrightData::GetMaxLife()
{
    return Dungeon::Data::Attribute::ToInt(attributes.GetValue<Dungeon::Data::AttributeHPMax>());
}

int ForgewrightData::GetLife()
{
    return std::max(GetMaxLife(), 1);
}

CustomizationForgewrightModel* ForgewrightData::SpawnModel()
{
    // An existing model is returned as it is, without a refresh or a new parent.
    if (CustomizationForgewrightModel* shown = model.Get()) return shown;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library || !library->customizationForgewright) {
        Brasswick::Engine::Log::Error("The " + Describe() + " has no model: no commander model configuration in the unit library");
        return nullptr;
    }
    model = library->customizationForgewright->InstanciateModel(GetInfo(), equipmentsData, skillsData);
    return model.Get();
}

Brasswick::Engine::Routine ForgewrightData::SpawnForgewright(Brasswick::Engine::Transform* parent)
{
    // A model shown elsewhere before is replaced by a new one.
    if (CustomizationForgewrightModel* previous = model.Get()) {
        Brasswick::Engine::GameObject::Destroy(previous->GetGameObject());
        // Without the reset, SpawnModel could return the model that has just been given up for
        // destruction instead of making a new one.
        model.Reset();
    }
    CustomizationForgewrightModel* made = SpawnModel();
    if (!made) co_return;
    made->GetGameObject()->SetActive(true);
    Brasswick::Engine::Transform* transform = made->GetTransform();
    transform->SetParent(parent, false);
    transform->SetLocalPosition(glm::vec3(0.0f));
    // The record must outlive these waits, since the routine uses it again afterwards. The model
    // may be gone by then, which RefreshModels checks for itself.
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    RefreshModels();
}

void ForgewrightData::RefreshModels()
{
    // Doing nothing without a model lets parts be plugged and unplugged while the hub is not
    // showing the commander.
    if (CustomizationForgewrightModel* shown = model.Get()) shown->Refresh(GetInfo(), equipmentsData, skillsData);
}

std::shared_ptr<ForgewrightInfo> ForgewrightData::GetInfo()
{
    if (!info) {
        // If no identity can be had yet, `info` stays null and the next call tries again.
        if (auto* library = Dungeon::Entities::CindralLibrary::Instance()) info = library->GetNextForgewrightInfo();
    }
    return info;
}

} // namespace Cindral::Hub
