/*
 * Keeps a current and a maximum value for health and two kinds of armour, and holds changes made
 * through Set and Add between 0 and the maximum. Without an owner the stored maxima answer; once
 * Init attaches one, its attributes do. The stored maxima seed those attributes, and SetMax copies
 * the resulting maximum back. Decrease works through Add, and SetMax ends in Set so that the
 * current value still fits.
 */
#include "entities/EntityLife.h"

#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "data/IAttributable.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Entities {

namespace {

using namespace Cindral::Dungeon::Data;

template <class T>
int AttributeMax(IAttributable& owner)
{
    // Attribute values are floats; a maximum is whole points.
    return Attribute::ToInt(owner.GetAttributes().GetValue<T>());
}

template <class T>
void SetAttributeBase(IAttributable& owner, float value)
{
    AttributeModifierContainer& container = owner.GetAttributes();
    if (!container.Has<T>()) {
        std::shared_ptr<T> created = container.CreateDefault<T>();
        container.Add(*created);
    }
    // Looked up again after the Add, so the value reaches the object the container holds.
    container.Has<T>()->SetValue(value);
}

} // namespace

// The stored maxima must be in place before this call, because the attributes take their starting
// values from them here. A null owner detaches the life, and GetMax goes back to the stored
// numbers.
void EntityLife::Init(IAttributable* owner)
{
    attributable = owner;
    if (!owner) return;
    AttributeModifierContainer& container = owner->GetAttributes();
    AttributeHPMax health(static_cast<float>(hpMax));
    container.Add(health);
    AttributeArmorEnergeticMax energetic(static_cast<float>(armorEnergeticMax));
    container.Add(energetic);
    AttributeArmorPhysicalMax physical(static_cast<float>(armorPhysicalMax));
    container.Add(physical);
}

int* EntityLife::Current(TYPE type)
{
    // Casting const away is sound because this object is not const here; it lets one switch serve
    // both overloads.
    return const_cast<int*>(std::as_const(*this).Current(type));
}

const int* EntityLife::Current(TYPE type) const
{
    switch (type) {
    case TYPE::HEALTH: return &hp;
    case TYPE::ARMOR_ENERGETIC: return &armorEnergetic;
    case TYPE::ARMOR_PHYSICAL: return &armorPhysical;
    }
    // A value outside the enum gives null, which the getters read as 0 and the setters ignore.
    return nullptr;
}

int* EntityLife::StoredMax(TYPE type)
{
    return const_cast<int*>(std::as_const(*this).StoredMax(type));
}

const int* EntityLife::StoredMax(TYPE type) const
{
    switch (type) {
    case TYPE::HEALTH: return &hpMax;
    case TYPE::ARMOR_ENERGETIC: return &armorEnergeticMax;
    case TYPE::ARMOR_PHYSICAL: return &armorPhysicalMax;
    }
    return nullptr;
}

bool EntityLife::SwarmHealthMax(int& out) const
{
    auto* mites = dynamic_cast<NodeMites*>(attributable);
    // The exact type is required: a class derived from NodeMites takes its maximum from the
    // attribute instead.
    if (!mites || typeid(*mites) != typeid(NodeMites)) return false;
    // Data, entity and definition copy must all be there and of the swarm's kinds; otherwise
    // the attribute answers, with one warning per node.
    auto data = std::dynamic_pointer_cast<NodeMitesData>(mites->Data());
    auto* entity = data ? dynamic_cast<VexilMite*>(data->entity) : nullptr;
    auto definition = entity ? entity->baseData : nullptr;
    if (!definition) {
        mites->WarnMissingSwarmDefinition();
        return false;
    }
    // A miteHealth of 3 gives 12. The product is made in 64 bits, so 600,000,000 gives
    // 2,400,000,000 and is held at the int limit instead of overflowing.
    const long long value = 4LL * definition->miteHealth;
    out = static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

int EntityLife::GetMax(TYPE type) const
{
    const int* stored = StoredMax(type);
    if (!stored) return 0;
    if (!attributable) return *stored;
    switch (type) {
    case TYPE::HEALTH: {
        int swarm = 0;
        // For a swarm the definition's figure wins over the health attribute, whatever base or
        // modifiers that has.
        if (SwarmHealthMax(swarm)) return swarm;
        return AttributeMax<AttributeHPMax>(*attributable);
    }
    case TYPE::ARMOR_ENERGETIC: return AttributeMax<AttributeArmorEnergeticMax>(*attributable);
    case TYPE::ARMOR_PHYSICAL: return AttributeMax<AttributeArmorPhysicalMax>(*attributable);
    }
    return 0;
}

int EntityLife::Get(TYPE type) const
{
    const int* current = Current(type);
    return current ? *current : 0;
}

int EntityLife::GetRawMax(TYPE type) const
{
    const int* stored = StoredMax(type);
    return stored ? *stored : 0;
}

float EntityLife::GetPercent(TYPE type) const
{
    const int* current = Current(type);
    const int* stored = StoredMax(type);
    // A stored maximum of 0, as for a unit without armour, reads as 0 percent and avoids the
    // division. Both lookups cover the same types, so `stored` is not null once `current` is set.
    // 15 of a stored 30 gives 50.
    if (!current || *stored == 0) return 0.0f;
    return static_cast<float>(*current) / static_cast<float>(*stored) * 100.0f;
}

// The maximum is raised to at least 0 before clamping, since std::clamp is undefined when its
// upper bound lies below its lower one.
void EntityLife::Set(TYPE type, int value)
{
    int* current = Current(type);
    if (!current) return;
    *current = std::clamp(value, 0, std::max(0, GetMax(type)));
}

void EntityLife::Add(TYPE type, int delta)
{
    int* current = Current(type);
    if (!current) return;
    // Summed in 64 bits so that a huge delta cannot overflow: 20 plus 50 with a maximum of 30 ends
    // at 30, and 20 less 50 ends at 0.
    const long long sum = static_cast<long long>(*current) + delta;
    const long long max = std::max(0, GetMax(type));
    *current = static_cast<int>(std::clamp<long long>(sum, 0, max));
}

// A negative value raises the current one: -5 adds 5, up to the maximum.
void EntityLife::Decrease(TYPE type, int value)
{
    // Negating the lowest int would overflow; it is as far below 0 as anything.
    Add(type, value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value);
}

// With an owner the value becomes the attribute's base, and the stored maximum then takes what
// GetMax answers, which may differ from the value passed in. A negative value counts as 0.
void EntityLife::SetMax(TYPE type, int value)
{
    const int m = std::max(value, 0);
    int* stored = StoredMax(type);
    if (!stored) return;
    if (attributable) {
        switch (type) {
        case TYPE::HEALTH: SetAttributeBase<AttributeHPMax>(*attributable, static_cast<float>(m)); break;
        case TYPE::ARMOR_ENERGETIC: SetAttributeBase<AttributeArmorEnergeticMax>(*attributable, static_cast<float>(m)); break;
        case TYPE::ARMOR_PHYSICAL: SetAttributeBase<AttributeArmorPhysicalMax>(*attributable, static_cast<float>(m)); break;
        }
        *stored = GetMax(type);
    } else {
        *stored = m;
    }
    // Must come after the new maximum is in place. Lowering it from 30 to 12 cuts a current 20 to
    // 12; raising it leaves the current value alone.
    Set(type, Get(type));
}

// Values pass through unclamped, and the owner is not archived, so Init has to follow a load for
// the loaded maxima to reach the attributes.
void EntityLife::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("hpMax", hpMax);
    archive.Field("hp", hp);
    archive.Field("armorEnergeticMax", armorEnergeticMax);
    archive.Field("armorEnergetic", armorEnergetic);
    archive.Field("armorPhysicalMax", armorPhysicalMax);
    archive.Field("armorPhysical", armorPhysical);
}

} // namespace Cindral::Dungeon::Entities
