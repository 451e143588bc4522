#include "data/SkillInstance.h"

#include "data/AttributeSkillLimitUseInTurn.h"
#include "data/BuffContainer.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/ISkillable.h"
#include "data/Skill.h"
#include "data/SkillBehaviour.h"
#include "data/SkillBehaviourInfo.h"
#include "data/SkillInfo.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "platform/serialization/Archive.h"
#include "blackbox/BlackboxText.h"
#include "entities/EntityContent.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveChecks.h"
#include "saves/SaveTypes.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace Cindral::Dungeon::Data {

SkillInstance::SkillInstance() = default;

SkillInstance::SkillInstance(std::shared_ptr<Skill> asset, bool cache) : skill(std::move(asset)), cache(cache)
{
    CopyAttributes();
    SetupBehaviours();
}

namespace {

// The shared behaviour copies of the display skills, per asset. Made on first use and never
// emptied; each entry keeps its asset alive, so an address is never taken by another asset.
struct CachedBehaviours {
    std::shared_ptr<Brasswick::Engine::ContentAsset> keeper;
    std::vector<std::shared_ptr<SkillBehaviour>> behaviours;
};

std::unordered_map<const Skill*, CachedBehaviours>& cachedSkillEmptyBehaviors()
{
    static std::unordered_map<const Skill*, CachedBehaviours> cache;
    return cache;
}

std::string Describe(const Skill* asset)
{
    return asset ? "skill \"" + asset->name + "\"" : std::string("a skill");
}

// A deep copy of one of an asset's behaviours through the serializer the content was loaded
// with (else the save one): it makes only registered kinds, and references to content assets stay shared.
std::shared_ptr<SkillBehaviour> DeepCopy(const Skill* asset, const std::shared_ptr<SkillBehaviour>& source)
{
    // Skills made in code, outside any content load, copy through the save types, which hold
    // every behaviour kind as well.
    const Brasswick::Engine::Serializer* serializer = Entities::EntityContent::GetSerializer();
    if (!serializer) serializer = &Saves::SaveTypes::GetSerializer();
    const std::string kind = Blackbox::BlackboxText::TypeName(typeid(*source));
    std::shared_ptr<SkillBehaviour> from = source;
    std::shared_ptr<SkillBehaviour> copy;
    const Brasswick::Engine::SerializeResult result = serializer->Copy(from, copy);
    if (!result.ok || !copy) throw std::runtime_error(Describe(asset) + ": cannot copy " + kind + ": " + result.error);
    return copy;
}

// A private copy of the checks an info behaviour holds, made as the behaviours are.
std::shared_ptr<ISkillInfo> CopyInfo(const Skill* asset, const SkillBehaviourInfo* held)
{
    auto source = held ? std::dynamic_pointer_cast<SkillInfo>(held->info) : nullptr;
    if (!source) return nullptr;
    const Brasswick::Engine::Serializer* serializer = Entities::EntityContent::GetSerializer();
    if (!serializer) serializer = &Saves::SaveTypes::GetSerializer();
    std::shared_ptr<SkillInfo> copy;
    const Brasswick::Engine::SerializeResult result = serializer->Copy(source, copy);
    if (!result.ok || !copy) throw std::runtime_error(Describe(asset) + ": cannot copy its use checks: " + result.error);
    return copy;
}

} // namespace

void SkillInstance::SetupBehaviours()
{
    behaviours = SkillBehaviourContainer();
    info.reset();
    if (!skill) return;
    for (const auto& behaviour : skill->GetBehaviours()) AddBehaviour(behaviour);
    // Never shared, with or without the cache.
    info = CopyInfo(skill.get(), behaviours.Get<SkillBehaviourInfo>().get());
    if (info) info->SetSkill(this);
}

void SkillInstance::AddBehaviour(const std::shared_ptr<SkillBehaviour>& assetBehaviour)
{
    if (!assetBehaviour) return;
    if (!cache) {
        behaviours.Add(DeepCopy(skill.get(), assetBehaviour));
        return;
    }
    CachedBehaviours& cached = cachedSkillEmptyBehaviors()[skill.get()];
    if (!cached.keeper) cached.keeper = Brasswick::Engine::ContentAsset::Owning(skill);
    const auto shared = std::find_if(cached.behaviours.begin(), cached.behaviours.end(),
                                     [&](const auto& held) { return typeid(*held) == typeid(*assetBehaviour); });
    if (shared != cached.behaviours.end()) {
        behaviours.Add(*shared);
        return;
    }
    auto copy = DeepCopy(skill.get(), assetBehaviour);
    cached.behaviours.push_back(copy);
    behaviours.Add(std::move(copy));
}

void SkillInstance::Attach(IEquipment* item, ISkillable* skillOwner)
{
    equipment = item;
    UpdateSkillable(skillOwner);
}

void SkillInstance::UpdateSkillable(ISkillable* skillOwner)
{
    owner = skillOwner;
    nodeSkillable = dynamic_cast<Entities::INodeSkillable*>(skillOwner);
}

void SkillInstance::Initialize(IEquipment* item, ISkillable* skillOwner)
{
    Attach(item, skillOwner);
    for (const auto& behaviour : behaviours.Gets()) behaviour->Initialize(*this);
    data.Initialize(*this);
}

void SkillInstance::Load(IEquipment* item, ISkillable* skillOwner)
{
    SetupBehaviours();
    Attach(item, skillOwner);
    for (const auto& behaviour : behaviours.Gets()) behaviour->Load(*this);
    data.Load(*this);
}

void SkillInstance::DidLoad()
{
    for (const auto& behaviour : behaviours.Gets()) behaviour->DidLoad();
}

void SkillInstance::CopyAttributes()
{
    if (!skill) return;
    for (const auto& attribute : skill->attributes.GetAll()) {
        if (attribute) attributes.Add(*attribute);
    }
}

void SkillInstance::UpdateSkill(const std::shared_ptr<Skill>& asset)
{
    if (!asset) return;
    skill = asset;
    // The modifiers the skill received stay with it; only the attributes they modify change.
    const AttributeModifierContainer::Modifiers modifiers = attributes.GetModifierList();
    attributes = AttributeModifierContainer();
    // Attributes first: a modifier added after them is pushed into the held ones, while an
    // attribute added after a modifier would take it into the asset's own object instead.
    CopyAttributes();
    attributes.AddModifiers(modifiers);
    SetupBehaviours();
    for (const auto& behaviour : behaviours.Gets()) behaviour->Initialize(*this);
}

SkillInstance::~SkillInstance() = default;

const SkillBehaviourTag* SkillInstance::GetBehaviourTag() const
{
    return behaviours.Get<SkillBehaviourTag>().get();
}

const SkillBehaviourType* SkillInstance::GetBehaviourType() const
{
    return behaviours.Get<SkillBehaviourType>().get();
}

const AttributeConstraints& SkillInstance::GetConstraints() const
{
    static const AttributeConstraints none;
    return skill ? skill->constraints : none;
}

std::string SkillInstance::ShowHashCode() const
{
    return std::to_string(std::hash<const SkillInstance*>{}(this));
}

int SkillInstance::GetLimitUseInTurn() const
{
    const auto limit = attributes.Has<AttributeSkillLimitUseInTurn>();
    if (!limit) return INT_MAX;
    long long total = Attribute::ToInt(limit->GetValue());
    if (total == 0) return INT_MAX;
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(owner);
    if (buffable && equipment) {
        for (const auto& raise : buffable->GetBuffs().Gets<BuffEquipmentLimitUsePerTurn>()) total += raise->toAdd;
    }
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

void SkillInstance::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Required(archive, "refSkill", skill);
    archive.Field("attributes", attributes);
    archive.Field("useCache", cache);
    archive.Field("data", data);
}

} // namespace Cindral::Dungeon::Data
