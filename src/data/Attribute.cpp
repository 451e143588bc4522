#include "data/Attribute.h"

#include "blackbox/BlackboxText.h"
#include "data/IAttributeConstraint.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cindral::Dungeon::Data {

Attribute::Attribute() : constraints(std::make_shared<AttributeConstraints>()) {}

Attribute::Attribute(float value) : value(value), constraints(std::make_shared<AttributeConstraints>()) {}

Attribute::~Attribute() = default;

Attribute& Attribute::SetValue(float newValue)
{
    value = newValue;
    return *this;
}

Attribute& Attribute::SetType(TYPE newType)
{
    type = newType;
    if (type == TYPE::ADD_PERCENT) SetClamp(0.0f, 100.0f);
    return *this;
}

Attribute& Attribute::SetPriority(PRIORITY newPriority)
{
    priority = newPriority;
    return *this;
}

Attribute& Attribute::AddConstraints(const AttributeConstraints& added)
{
    if (!constraints) constraints = std::make_shared<AttributeConstraints>();
    constraints->insert(constraints->end(), added.begin(), added.end());
    return *this;
}

Attribute& Attribute::SetClamp(std::optional<float> min, std::optional<float> max)
{
    clampMin = min;
    clampMax = max;
    value = Clamp(value);
    return *this;
}

void Attribute::SortModifiers()
{
    std::stable_sort(modifiers.begin(), modifiers.end(), [](const auto& a, const auto& b) {
        const auto pa = a ? a->priority : PRIORITY::LOWEST;
        const auto pb = b ? b->priority : PRIORITY::LOWEST;
        return pa < pb;
    });
}

Attribute& Attribute::AddModifier(std::shared_ptr<Attribute> modifier)
{
    modifiers.push_back(std::move(modifier));
    SortModifiers();
    return *this;
}

Attribute& Attribute::RemoveModifier(const Attribute& modifier)
{
    const auto found = std::find_if(modifiers.begin(), modifiers.end(),
                                    [&](const auto& held) { return held && held->Equals(modifier); });
    if (found != modifiers.end()) modifiers.erase(found);
    SortModifiers();
    return *this;
}

float Attribute::Clamp(float x) const
{
    if (clampMin && x < *clampMin) x = *clampMin;
    if (clampMax && x > *clampMax) x = *clampMax;
    return x;
}

bool Attribute::IsAvailable(const AttributeConstraints* input) const
{
    if (!constraints || constraints->empty()) return true;
    if (!input) return false;
    for (const auto& own : *constraints) {
        if (!own) continue;
        bool met = false;
        for (const std::type_index& needed : own->GetAvailableTypes()) {
            for (const auto& offered : *input) {
                if (offered && offered->GetAvailableTypes().count(needed) != 0) {
                    met = true;
                    break;
                }
            }
            if (met) break;
        }
        if (!met) return false;
    }
    return true;
}

float Attribute::Combine(float x, const Attribute* modifier, const AttributeConstraints* input) const
{
    if (!modifier || !modifier->IsAvailable(input)) return x;
    const float v = modifier->GetValue(input);
    switch (modifier->type) {
    case TYPE::SET: return v;
    case TYPE::ADD_PERCENT: return x * (v / 100.0f + 1.0f);
    case TYPE::ADD: return x + v;
    case TYPE::SUBSTRACT: return x - v;
    case TYPE::MULTIPLY: return x * v;
    case TYPE::DIVIDE:
        // A division by 0 would give an infinite or undefined value that no reader can use.
        if (v == 0.0f) {
            if (!warnedDivideByZero) {
                warnedDivideByZero = true;
                Brasswick::Engine::Log::Warning("[Attribute] " + ToString() + ": a DIVIDE modifier " +
                                                modifier->ToString() + " reads 0 and is skipped");
            }
            return x;
        }
        return x / v;
    }
    return x;
}

float Attribute::GetValue(const AttributeConstraints* input) const
{
    float x = value;
    for (const auto& modifier : modifiers) x = Combine(x, modifier.get(), input);
    return Clamp(x);
}

float Attribute::GetRawValue() const
{
    return Clamp(value);
}

std::shared_ptr<Saves::UniqueObject> Attribute::CloneObject() const
{
    auto copy = std::static_pointer_cast<Attribute>(UniqueObject::CloneObject());
    copy->value = value;
    copy->type = type;
    copy->priority = priority;
    copy->clampMin = clampMin;
    copy->clampMax = clampMax;
    copy->constraints = constraints;
    copy->modifiers.clear();
    copy->modifiers.reserve(modifiers.size());
    for (const auto& modifier : modifiers) copy->modifiers.push_back(modifier ? modifier->Clone() : nullptr);
    return copy;
}

std::string Attribute::ToString() const
{
    return Blackbox::BlackboxText::TypeName(typeid(*this)) + " " + guid.ToString();
}

bool Attribute::IsValidType(TYPE value)
{
    return value >= TYPE::SET && value <= TYPE::DIVIDE;
}

bool Attribute::IsValidPriority(PRIORITY value)
{
    return value >= PRIORITY::LOWEST && value <= PRIORITY::HIGHEST;
}

int Attribute::ToInt(float x)
{
    if (std::isnan(x)) return 0;
    // 2^31 is exact in float; every float below it converts without overflow.
    constexpr float limit = 2147483648.0f;
    if (x >= limit) return std::numeric_limits<int>::max();
    if (x < -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

void Attribute::Serialize(Brasswick::Engine::Archive& archive)
{
    UniqueObject::Serialize(archive);
    archive.Field("value", value);
    Saves::SaveChecks::Enum(archive, "type", type, &IsValidType);
    Saves::SaveChecks::Enum(archive, "priority", priority, &IsValidPriority);
    archive.Field("modifiers", modifiers);
    archive.Field("clampMin", clampMin);
    archive.Field("clampMax", clampMax);
    // The list object is shared with clones; reading gives the record a list of its own.
    AttributeConstraints list = constraints ? *constraints : AttributeConstraints{};
    archive.Field("constraints", list);
    if (archive.IsReading()) {
        constraints = std::make_shared<AttributeConstraints>(std::move(list));
        SortModifiers();
    }
}

} // namespace Cindral::Dungeon::Data
