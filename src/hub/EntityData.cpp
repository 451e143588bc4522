/*
 * Creates the records of player units from their definitions, derives their attributes, skills and
 * equipment, and carries them through saving and loading. Only the definition reference and the
 * attributes are written here; skills and equipment are run-time objects rebuilt from the
 * definition. The order is fixed: attributes first, since skills add modifiers to them, then
 * skills, then equipment, which appends the skills it grants. Before a rebuild on kept attributes
 * the old modifiers must go, or they would be added again.
 */
#include "hub/EntityData.h"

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
#include "data/AttributeMovementSpeed.h"
#include "data/AttributePiercing.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/EntityPrefab.h"
#include "hub/BrulgothData.h"
#include "hub/DrudgeData.h"
#include "hub/ForgewrightData.h"
#include "hub/HalvanniRangerData.h"
#include "hub/HalvanniRangerMeleeData.h"
#include "hub/HalvanniVanguardData.h"
#include "hub/HalvanniVanguardMeleeData.h"
#include "hub/MorvaneInflitratorData.h"
#include "hub/MorvaneThrandelData.h"
#include "hub/UlmarothRobotData.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Cindral::Hub {

namespace {

using TYPE = Dungeon::Entities::EntityDataBase::TYPE;

// Gives an empty record of the matching class. A kind not listed gives null, which Create reports
// as an error, so a new unit kind needs its own case here.
std::shared_ptr<EntityData> NewRecordOf(TYPE type)
{
    switch (type) {
    case TYPE::FORGEWRIGHT: return std::make_shared<ForgewrightData>();  // starts with 1 skill-tree point
    case TYPE::DRUDGE: return std::make_shared<DrudgeData>();
    case TYPE::HALVANNI_RANGER: return std::make_shared<HalvanniRangerData>();
    case TYPE::HALVANNI_RANGER_MELEE: return std::make_shared<HalvanniRangerMeleeData>();
    case TYPE::HALVANNI_VANGUARD: return std::make_shared<HalvanniVanguardData>();
    case TYPE::HALVANNI_VANGUARD_MELEE: return std::make_shared<HalvanniVanguardMeleeData>();
    case TYPE::BRULGOTH: return std::make_shared<BrulgothData>();
    case TYPE::ULMAROTH_ROBOT: return std::make_shared<UlmarothRobotData>();
    case TYPE::MORVANE_INFILTRATOR: return std::make_shared<MorvaneInflitratorData>();
    case TYPE::MORVANE_THRANDEL: return std::make_shared<MorvaneThrandelData>();
    default: return nullptr;
    }
}

// The campaign options of the save being played, or null outside a campaign.
Saves::SaveDataStarholdSettings* CampaignSettings()
{
    // Each link from the save to its settings may be missing, and SetDefaultAttributes takes the
    // resulting null as "no campaign". The pointer is borrowed: the save's data keeps ownership.
    Saves::SaveState* save = Saves::SaveManager::Get();
    if (!save || !save->dataStarhold || !save->dataStarhold->settings) return nullptr;
    return save->dataStarhold->settings.get();
}

} // namespace

EntityData::EntityData() = default;

EntityData::~EntityData() = default;

std::shared_ptr<EntityData> EntityData::Create(
    const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& definition)
{
    std::shared_ptr<EntityData> record = definition ? NewRecordOf(definition->GetEntityType()) : nullptr;
    if (!record) {
        Brasswick::Engine::Log::Error("An entity data has to be created");
        return nullptr;
    }
    // The identity and the definition go in before Setup, because the setup steps read baseData,
    // not the argument they are given.
    record->SetGuid(Brasswick::Engine::Guid::New());
    record->baseData = definition;
    record->attributes = Dungeon::Data::AttributeModifierContainer();
    record->Setup(definition);
    return record;
}

std::shared_ptr<EntityData> EntityData::CreateDefault(Dungeon::Entities::EntityDataBase::TYPE kind)
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library) {
        Brasswick::Engine::Log::Error("EntityData::CreateDefault: no unit library is loaded");
        return nullptr;
    }
    // An invalid_argument from the lookup is turned into a logged error and null. Other exceptions
    // pass on to the caller.
    try {
        return Create(library->GetDefaultDataBase(kind));
    } catch (const std::invalid_argument& error) {
        Brasswick::Engine::Log::Error(std::string("EntityData::CreateDefault: ") + error.what());
        return nullptr;
    }
}

Dungeon::Data::SkillContainer& EntityData::GetSkills()
{
    // Built from the current list at each call, so skills added since the last call, such as those
    // granted by equipment, are included.
    auto made = std::make_shared<Dungeon::Data::SkillContainer>();
    made->Add(skillsData);
    lastSkills = std::move(made);
    return *lastSkills;
}

void EntityData::Setup(const std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>& /*definition*/)
{
    // The container first: the skills then add their owner modifiers into the one kept.
    SetDefaultAttributes();
    // SetupSkills empties the skill list and SetupEquipments appends to it. In the opposite order
    // the skills granted by equipment would be lost.
    SetupSkills();
    SetupEquipments();
}

void EntityData::SetupSkills()
{
    // Cleared before the definition is checked, so a record without one ends with no skills rather
    // than stale ones.
    skillsData = {};
    if (!baseData) return;
    for (const auto& asset : baseData->GetRefSkills()) {
        if (!asset) continue;
        auto skill = std::make_shared<Dungeon::Data::SkillInstance>(asset, false);
        // The null stands where a granted skill gets its item: this skill comes from the unit's
        // own definition.
        skill->Initialize(nullptr, this);
        if (auto owner = skill->Get<Dungeon::Data::SkillBehaviourOwnerAttributeModifier>()) {
            // This only adds. Modifiers from an earlier setup stay in the container unless the
            // caller has removed them or replaced the container.
            attributes.AddModifiers(owner->GetAttributes().GetAll());
        }
        skillsData.push_back(std::move(skill));
    }
}

void EntityData::SetupEquipments()
{
    // Only the equipment list is reset here. Skills granted by earlier items stay in skillsData
    // until SetupSkills clears it, so running this step twice alone would leave both sets.
    equipmentsData = {};
    if (!baseData) return;
    for (const auto& asset : baseData->GetRefEquipments()) {
        if (!asset) continue;
        auto item = std::make_shared<Dungeon::Data::EquipmentInstance>(asset, false);
        item->Initialize(this);
        // Copied rather than moved, since the loop below still uses the item. The list also keeps
        // the item alive for the granted skills, which are handed a plain pointer to it.
        equipmentsData.push_back(item);
        for (const auto& granted : item->GetAdditionalSkills()) {
            if (!granted) continue;
            granted->Initialize(item.get(), this);
            skillsData.push_back(granted);
        }
    }
}

void EntityData::SetDefaultAttributes()
{
    SetDefaultAttributes(CampaignSettings());
}

void EntityData::RestoreDefaultAttributes(Saves::SaveDataStarholdSettings& settings)
{
    if (!defaultAttributesPending) return;
    // Cleared first, so the defaults are restored once per load and a second call changes nothing.
    defaultAttributesPending = false;
    // This replaces the whole container, including the modifiers added when the record was loaded,
    // so the refresh below adds them to a clean set without a removal step.
    SetDefaultAttributes(&settings);
    RefreshSkillsEquipments();
}

void EntityData::SetDefaultAttributes(Saves::SaveDataStarholdSettings* settings)
{
    // The old container goes even when the function returns early, so without a definition or
    // options the record ends with no attributes instead of outdated ones.
    attributes = Dungeon::Data::AttributeModifierContainer();
    if (!baseData || !settings) return;
    const Dungeon::Entities::EntityControllableDataBase& definition = *baseData;
    using LIFE = Dungeon::Entities::EntityLife::TYPE;
    float health = static_cast<float>(definition.life.GetRawMax(LIFE::HEALTH));
    if (dynamic_cast<const ForgewrightData*>(this)) {
        // The option is a percentage added to the base: 80 health with 25 gives 80 + 20 = 100, and
        // with -100 gives 0, which the next line lifts to 1. Other kinds keep the definition's
        // health as it is.
        health += health * (static_cast<float>(settings->ForgewrightLife()) / 100.0f);
        health = std::max(health, 1.0f);
    }
    namespace D = Dungeon::Data;
    D::AttributeHPMax hpMax(health);
    D::AttributeArmorEnergeticMax armorEnergetic(static_cast<float>(definition.life.GetRawMax(LIFE::ARMOR_ENERGETIC)));
    D::AttributeArmorPhysicalMax armorPhysical(static_cast<float>(definition.life.GetRawMax(LIFE::ARMOR_PHYSICAL)));
    D::AttributeDamage damage(static_cast<float>(definition.damage));
    D::AttributeCritical critical(static_cast<float>(definition.criticalRate));
    D::AttributePiercing piercing(static_cast<float>(definition.piercing));
    D::AttributeInitiative initiative(static_cast<float>(definition.initiative));
    D::AttributeDodge dodge(static_cast<float>(definition.dodgeRate));
    D::AttributeMovementRangeMax movementRange(static_cast<float>(definition.movementRangeMax));
    D::AttributeMovementSpeed movementSpeed(definition.movementSpeed);
    D::AttributeCognitionPointCollect collect(static_cast<float>(definition.cognitionPointCollect));
    D::AttributeLumivellRadius radius(definition.lumivellRadius);
    // The list type is spelled out because the pointers have different types and none could be
    // deduced from the braces. Each attribute gets its own GUID before it is added, so that what
    // is added already carries it.
    for (D::Attribute* attribute : std::initializer_list<D::Attribute*>{
             &hpMax, &armorEnergetic, &armorPhysical, &damage, &critical, &piercing, &initiative, &dodge,
             &movementRange, &movementSpeed, &collect, &radius}) {
        attribute->SetGuid(Brasswick::Engine::Guid::New());
        attributes.Add(*attribute);
    }
}

void EntityData::RefreshSkillsEquipments()
{
    SetupSkills();
    SetupEquipments();
}

void EntityData::RemoveAllModifiers()
{
    // A copy of the list, so the removal does not walk the very list it is emptying.
    const Dungeon::Data::AttributeModifierContainer::Modifiers held = attributes.GetModifierList();
    attributes.RemoveModifiers(held);
}

std::string EntityData::Describe() const
{
    return "unit record " + guid.ToString();
}

std::string EntityData::TranslatedUnitName() const
{
    if (!baseData) return {};
    return Boot::I2LocalizationManager::TranslateAndFormat(baseData->unitName, {});
}

Brasswick::Engine::GameObject* EntityData::InstantiateTemplate() const
{
    // Preset to the reason for a missing definition. The calls below receive its address to report
    // their own, so a single log line covers a missing definition, a failed load and a failed
    // instantiation.
    std::string error = "no definition";
    std::shared_ptr<Dungeon::Entities::EntityPrefab> prefab = baseData ? baseData->GetLoadedPrefabEntity(&error) : nullptr;
    Brasswick::Engine::GameObject* object = prefab ? prefab->Instantiate(nullptr, &error) : nullptr;
    if (!object) Brasswick::Engine::Log::Error("The " + Describe() + " shows no unit: " + error);
    return object;
}

void EntityData::Serialize(Brasswick::Engine::Archive& archive)
{
    UniqueObject::Serialize(archive);
    archive.Field("baseData", baseData);
    if (archive.IsWriting()) {
        archive.Field("attributes", attributes);
        return;
    }
    // The optional tells a file without the field from one with an empty container. Without the
    // field, attributes is left as it was and OnAfterDeserialize fills in the defaults.
    std::optional<Dungeon::Data::AttributeModifierContainer> read;
    archive.Field("attributes", read);
    attributesMissing = !read;
    if (read) attributes = std::move(*read);
}

void EntityData::OnBeforeSerialize()
{
    // The base class goes first and the hook of the kind second, the same order as after a load.
    UniqueObject::OnBeforeSerialize();
    OnSerializing();
}

void EntityData::OnAfterDeserialize()
{
    UniqueObject::OnAfterDeserialize();
    if (attributesMissing) {
        // Written before records kept their attributes: the current campaign's defaults for
        // now; the hub record being read gives its own options once it is whole.
        SetDefaultAttributes();
        // The first flag describes only the read just done. The second outlives it, until
        // RestoreDefaultAttributes is called with the options of the hub record.
        attributesMissing = false;
        defaultAttributesPending = true;
    } else {
        // The skills and equipment give their modifiers again below: the saved ones go first,
        // so each counts once however often the record is saved and loaded.
        RemoveAllModifiers();
    }
    // The hook runs before the rebuild, so what the kind restores is in place when the skills and
    // equipment are made.
    OnDeserialized();
    // Setup is not used here: it would start with SetDefaultAttributes and throw away the
    // attributes just read. Both branches above leave the container without skill modifiers, so
    // this adds them once.
    SetupSkills();
    SetupEquipments();
}

} // namespace Cindral::Hub
