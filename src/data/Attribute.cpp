#include "data/Attribute.h"

#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

Attribute& Attribute::SetValue(float newValue)
{
    value = newValue;
    return *this;
}

Attribute& Attribute::SetType(TYPE newType)
{
    type = newType;
    // A percentage modifier gives between 0 % and +100 %.
    if (type == TYPE::ADD_PERCENT) SetClamp(0.0f, 100.0f);
    return *this;
}

Attribute& Attribute::SetPriority(PRIORITY newPriority)
{
    priority = newPriority;
    return *this;
}

Attribute& Attribute::SetClamp(std::optional<float> min, std::optional<float> max)
{
    clampMin = min;
    clampMax = max;
    value = Clamp(value);
    return *this;
}

Attribute& Attribute::AddModifier(std::shared_ptr<Attribute> modifier)
{
    modifiers.push_back(std::move(modifier));
    std::stable_sort(modifiers.begin(), modifiers.end(), [](const auto& a, const auto& b) {
        const auto pa = a ? a->priority : PRIORITY::LOWEST;
        const auto pb = b ? b->priority : PRIORITY::LOWEST;
        return pa < pb;
    });
    return *this;
}

Attribute& Attribute::RemoveModifier(const Attribute& modifier)
{
    const auto found = std::find_if(modifiers.begin(), modifiers.end(),
                                    [&](const auto& held) { return held && held->Equals(modifier); });
    if (found != modifiers.end()) modifiers.erase(found);
    return *this;
}

float Attribute::Clamp(float x) const
{
    if (clampMin && x < *clampMin) x = *clampMin;
    if (clampMax && x > *clampMax) x = *clampMax;
    return x;
}

float Attribute::GetValue() const
{
    float x = value;
    for (const auto& modifier : modifiers) {
        if (!modifier) continue;
        const float v = modifier->GetValue();
        switch (modifier->type) {
        case TYPE::SET: x = v; break;
        case TYPE::ADD_PERCENT: x = x * (v / 100.0f + 1.0f); break;
        case TYPE::ADD: x = x + v; break;
        case TYPE::SUBSTRACT: x = x - v; break;
        case TYPE::MULTIPLY: x = x * v; break;
        case TYPE::DIVIDE: x = x / v; break;
        }
    }
    return Clamp(x);
}

float Attribute::GetRawValue() const
{
    return Clamp(value);
}

std::shared_ptr<Attribute> Attribute::Clone() const
{
    std::shared_ptr<Attribute> copy = NewOfSameClass();
    copy->guid = guid;
    copy->value = value;
    copy->type = type;
    copy->priority = priority;
    copy->clampMin = clampMin;
    copy->clampMax = clampMax;
    for (const auto& modifier : modifiers) {
        copy->modifiers.push_back(modifier ? modifier->Clone() : nullptr);
    }
    return copy;
}

void Attribute::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("guid", guid);
    archive.Field("value", value);
    archive.Field("type", type);
    archive.Field("priority", priority);
    archive.Field("modifiers", modifiers);
    // Absent bounds are written as no field at all.
    bool hasMin = clampMin.has_value();
    bool hasMax = clampMax.has_value();
    float min = clampMin.value_or(0.0f);
    float max = clampMax.value_or(0.0f);
    archive.Field("hasClampMin", hasMin);
    archive.Field("clampMin", min);
    archive.Field("hasClampMax", hasMax);
    archive.Field("clampMax", max);
    if (archive.IsReading()) {
        clampMin = hasMin ? std::optional<float>(min) : std::nullopt;
        clampMax = hasMax ? std::optional<float>(max) : std::nullopt;
    }
}

} // namespace Cindral::Dungeon::Data
