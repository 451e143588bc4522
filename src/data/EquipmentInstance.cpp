/*
 * Turns a content asset into a run-time item by copying its behaviours and pairing them with state
 * records. A fresh item is constructed, which creates default records, and then initialized with
 * its owner. A saved item is default-constructed, read through `Serialize`, and then loaded, which
 * rebuilds the behaviours around the saved records. Preview items draw their copies from a cache
 * shared across the process. Use limits combine an attribute of the item with buffs on its owner.
 */
#include "data/EquipmentInstance.h"

#include "data/AttributeSkillLimitUseInTurn.h"
#include "data/BuffContainer.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourAttributable.h"
#include "data/EquipmentBehaviourTag.h"
#include "data/EquipmentInfoDefault.h"
#include "data/ISkillable.h"
#include "entities/EntityContent.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveChecks.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Cindral::Dungeon::Data {

namespace {

constexpr int unlimited = std::numeric_limits<int>::max();

// Brings a wide sum back into `int` range, so 2147483648 becomes 2147483647 instead of wrapping to
// a negative number.
int Saturate(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), unlimited));
}

// The shared behaviour copies of the preview items, per asset. Made on first use and never
// emptied; each entry keeps its asset alive, so an address is never taken by another asset.
struct CachedBehaviours {
    // The map key is a raw address, and this pointer is what keeps it valid.
    std::shared_ptr<Brasswick::Engine::ContentAsset> keeper;
    std::vector<std::shared_ptr<IEquipmentBehaviour>> behaviours;
};

std::unordered_map<const Equipment*, CachedBehaviours>& cachedEquipmentEmptyBehaviors()
{
    static std::unordered_map<const Equipment*, CachedBehaviours> cache;
    return cache;
}

std::string Describe(const Equipment* asset)
{
    return asset ? "equipment \"" + asset->name + "\"" : std::string("an equipment item");
}

// A deep copy of one of an asset's behaviours, made through the serializer the content was
// loaded with, under its limits.
std::shared_ptr<IEquipmentBehaviour> DeepCopy(const Equipment* asset, const std::shared_ptr<IEquipmentBehaviour>& source)
{
    const Brasswick::Engine::Serializer* serializer = Entities::EntityContent::GetSerializer();
    const std::string kind = Blackbox::BlackboxText::TypeName(typeid(*source));
    // Copying needs the content serializer to be in place, so items with behaviours cannot be
    // built before it is set.
    if (!serializer) throw std::logic_error(Describe(asset) + ": no content serializer to copy " + kind + " through");
    std::shared_ptr<IEquipmentBehaviour> from = source;
    std::shared_ptr<IEquipmentBehaviour> copy;
    const Brasswick::Engine::SerializeResult result = serializer->Copy(from, copy);
    // Either a failed result or an empty copy throws, so callers can use the returned pointer
    // without a null test.
    if (!result.ok || !copy) throw std::runtime_error(Describe(asset) + ": cannot copy " + kind + ": " + result.error);
    return copy;
}

} // namespace

EquipmentInstance::EquipmentInstance() : info(std::make_shared<EquipmentInfoDefault>())
{
    // No asset is known yet, so just the back pointer is set; `Serialize` replaces this slot
    // record when reading.
    info->SetEquipment(this);
}

EquipmentInstance::EquipmentInstance(std::shared_ptr<Equipment> equipment, bool useCache)
    : refEquipment(std::move(equipment)), useCache(useCache), info(std::make_shared<EquipmentInfoDefault>())
{
    SetupBehaviours(false);
}

EquipmentInstance::~EquipmentInstance() = default;

void EquipmentInstance::SetupBehaviours(bool loading)
{
    // Starting from an empty container keeps a repeated setup from doubling the behaviours.
    // Records are not cleared, so a second setup with `loading` false would append them again.
    behaviours = EquipmentBehaviourContainer();
    if (refEquipment) {
        for (const std::shared_ptr<IEquipmentBehaviour>& behaviour : refEquipment->GetBehaviours()) {
            if (behaviour) AddBehaviour(behaviour, loading);
        }
    }
    info->SetEquipment(this);
}

void EquipmentInstance::AddBehaviour(const std::shared_ptr<IEquipmentBehaviour>& assetBehaviour, bool loading)
{
    std::shared_ptr<IEquipmentBehaviour> copy;
    if (useCache) {
        CachedBehaviours& cached = cachedEquipmentEmptyBehaviors()[refEquipment.get()];
        if (!cached.keeper) cached.keeper = Brasswick::Engine::ContentAsset::Owning(refEquipment);
        // Matched by exact class, so one asset has at most one cached copy per behaviour class.
        const auto shared = std::find_if(cached.behaviours.begin(), cached.behaviours.end(), [&](const auto& held) {
            return typeid(*held) == typeid(*assetBehaviour);
        });
        if (shared != cached.behaviours.end()) {
            copy = *shared;
        } else {
            copy = DeepCopy(refEquipment.get(), assetBehaviour);
            // Stored after the copy has succeeded; if `DeepCopy` throws, no empty entry is left
            // for the `typeid` above to dereference.
            cached.behaviours.push_back(copy);
        }
    } else {
        copy = DeepCopy(refEquipment.get(), assetBehaviour);
    }
    behaviours.Add(copy);
    // Skipped on loading because the saved records are already in `data`, and defaults would be
    // added beside them.
    if (!loading) data.AddData(assetBehaviour->GetDataType());
}

void EquipmentInstance::AttachTo(ISkillable* owner)
{
    skillable = owner;
    // Null when the owner is null or is not such a node; the use limit then gets no raise from
    // buffs.
    nodeSkillable = dynamic_cast<Entities::INodeSkillable*>(owner);
}

void EquipmentInstance::Initialize(ISkillable* owner)
{
    AttachTo(owner);
    // The owner is attached first, so behaviours and records can already reach it through the item
    // they are given.
    for (const auto& behaviour : behaviours.Gets()) behaviour->Initialize(this);
    data.Initialize(this);
}

void EquipmentInstance::Load(ISkillable* owner)
{
    SetupBehaviours(true);
    AttachTo(owner);
    for (const auto& behaviour : behaviours.Gets()) behaviour->Load(this);
    // Placed after the behaviours exist, since they tell which records are needed, and before
    // `data.Load`, so that added records are loaded with the rest.
    AddMissingRecords();
    data.Load(this);
}

void EquipmentInstance::AddMissingRecords()
{
    for (const auto& behaviour : behaviours.Gets()) {
        const EquipmentBehaviourData::Type type = behaviour->GetDataType();
        // A behaviour without a record type needs none, and an existing record of the exact class
        // is kept with its saved values.
        if (!type.type || data.GetData(*type.type)) continue;
        Brasswick::Engine::Log::Warning(Describe(refEquipment.get()) + ": the saved item has no record for " +
                                        Blackbox::BlackboxText::TypeName(typeid(*behaviour)) +
                                        "; it starts from its default");
        // The new record starts as on a fresh item (a consumable full, say).
        if (auto record = data.AddData(type)) record->Initialize(this);
    }
}

int EquipmentInstance::GetLimitUseInTurn() const
{
    const auto attributable = Get<EquipmentBehaviourAttributable>();
    if (!attributable) return unlimited;
    const auto limit = attributable->GetAttributes().Has<AttributeSkillLimitUseInTurn>();
    if (!limit) return unlimited;
    long long total = Attribute::ToInt(limit->GetValue());
    // An attribute value of zero means no limit, and it is tested before the buffs are added, so a
    // raise of 1 does not turn an unlimited item into one with a single use.
    if (total == 0) return unlimited;
    if (auto* buffable = dynamic_cast<Entities::INodeBuffable*>(nodeSkillable)) {
        // The raises add up: a limit of 1 with buffs of 1 and 2 gives 4. The sum is kept in `long
        // long` so that it cannot overflow along the way.
        for (const auto& raise : buffable->GetBuffs().Gets<BuffEquipmentLimitUsePerTurn>()) total += raise->toAdd;
    }
    return Saturate(total);
}

int EquipmentInstance::GetRemainingUseInTurn() const
{
    // An unlimited item also counts down from the largest `int`: after 3 uses 2147483644 remain,
    // far above the point where a use is refused.
    return Saturate(static_cast<long long>(GetLimitUseInTurn()) - data.nbUseInTurn);
}

std::shared_ptr<EquipmentBehaviourTag> EquipmentInstance::GetBehaviourTag() const
{
    if (auto tag = Get<EquipmentBehaviourTag>()) return tag;
    // The fallback is a new object on each call and is not added to the item, so the result is
    // never null but changes to it are not kept.
    return std::make_shared<EquipmentBehaviourTag>();
}

std::string EquipmentInstance::ShowHashCode() const
{
    return std::to_string(std::hash<const EquipmentInstance*>{}(this));
}

void EquipmentInstance::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Required(archive, "refEquipment", refEquipment);
    archive.Field("skillsAttributeModifierContainer", skillsAttributeModifierContainer);
    archive.Field("data", data);
    Saves::SaveChecks::Required(archive, "info", info);
    // Reading may have put another slot record in `info`, and its item pointer is not part of the
    // saved data.
    if (archive.IsReading()) info->SetEquipment(this);
}

} // namespace Cindral::Dungeon::Data
