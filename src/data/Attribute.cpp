/*
 * Computes a number from a base value and a list of modifiers, which are attributes themselves and
 * may carry modifiers of their own. GetValue folds the list in ascending priority through Step,
 * which passes over a modifier whose constraints the input does not meet, and clamps once at the
 * end. The reads rely on that order, so adding, removing and loading all sort again. Reads and
 * clones recurse into modifiers, so Serialize refuses a ring.
 */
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

namespace {

bool Intersects(const std::set<std::type_index>& needed, const std::set<std::type_index>& available)
{
    for (const std::type_index& type : needed) {
        if (available.count(type) != 0) return true;
    }
    return false;
}

} // namespace

Attribute::Attribute() : constraints(std::make_shared<AttributeConstraints>()) {}

Attribute::Attribute(float value) : value(value), constraints(std::make_shared<AttributeConstraints>()) {}

Attribute::~Attribute() = default;

Attribute& Attribute::SetValue(float newValue)
{
    // Stored as given; the bounds are applied when the value is read.
    value = newValue;
    return *this;
}

Attribute& Attribute::SetType(TYPE newType)
{
    type = newType;
    // The clamp also changes the value already held: 150 becomes 100. It replaces earlier bounds
    // and stays if the type changes later, so other bounds must be set after the type.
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
    // Overwrites the stored value, so widening the bounds later does not bring the old one back.
    value = Clamp(value);
    return *this;
}

void Attribute::SortModifiers()
{
    // Stable, so equal priorities keep the order they were added in, which changes results: from
    // 10, ADD 5 then SET 3 gives 3, but SET 3 then ADD 5 gives 8. Null entries sort as LOWEST.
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
    // At most one entry goes, the first that matches; without a match the list keeps its entries.
    if (found != modifiers.end()) modifiers.erase(found);
    SortModifiers();
    return *this;
}

float Attribute::Clamp(float x) const
{
    // A missing bound leaves that side open. The maximum is tested last, so it wins if the bounds
    // cross.
    if (clampMin && x < *clampMin) x = *clampMin;
    if (clampMax && x > *clampMax) x = *clampMax;
    return x;
}

bool Attribute::IsAvailable(const AttributeConstraints* input) const
{
    // An attribute without constraints applies to any input, even a null one; the null test in
    // MeetsConstraints matters only once there are constraints.
    return !constraints || constraints->empty() || MeetsConstraints(input);
}

bool Attribute::MeetsConstraints(const AttributeConstraints* input) const
{
    if (!input) return false;
    // Every constraint of this attribute must be met by at least one offered constraint; null
    // entries on either side are passed over.
    for (const auto& own : *constraints) {
        if (!own) continue;
        const std::uint64_t needed = own->GetAvailableBits();
        bool met = false;
        for (const auto& offered : *input) {
            if (!offered) continue;
            const std::uint64_t available = offered->GetAvailableBits();
            // The bit masks are a short cut, used only when both sides have one: needed 0110 and
            // available 0100 share a bit, so the constraint is met. If either mask is 0, the type
            // sets decide.
            met = needed != 0 && available != 0 ? (needed & available) != 0
                                                : Intersects(own->GetAvailableTypes(), offered->GetAvailableTypes());
            if (met) break;
        }
        if (!met) return false;
    }
    return true;
}

float Attribute::Combine(float x, const Attribute* modifier, const AttributeConstraints* input) const
{
    return Step(x, modifier, input);
}

// Inlined into the reads: the walk runs on every read of every value.
inline float Attribute::Step(float x, const Attribute* modifier, const AttributeConstraints* input) const
{
    if (!modifier || !modifier->IsAvailable(input)) return x;
    // Most modifiers are a plain number: read it without walking an empty list.
    const float v = modifier->modifiers.empty() ? modifier->Clamp(modifier->value) : modifier->GetValue(input);
    switch (modifier->type) {
    case TYPE::SET: return v;
    // Works on the running value, not the base: from 10, ADD 5 and then 20 percent gives 15 * 1.2
    // = 18.
    case TYPE::ADD_PERCENT: return x * (v / 100.0f + 1.0f);
    case TYPE::ADD: return x + v;
    case TYPE::SUBSTRACT: return x - v;
    case TYPE::MULTIPLY: return x * v;
    case TYPE::DIVIDE:
        // A division by 0 would give an infinite or undefined value that no reader can use.
        if (v == 0.0f) {
            WarnDivideByZero(*modifier);
            return x;
        }
        return x / v;
    }
    return x;
}

void Attribute::WarnDivideByZero(const Attribute& modifier) const
{
    // The flag belongs to the attribute being read, so it logs one warning however many of its
    // modifiers divide by 0.
    if (warnedDivideByZero) return;
    warnedDivideByZero = true;
    Brasswick::Engine::Log::Warning("[Attribute] " + ToString() + ": a DIVIDE modifier " + modifier.ToString() +
                                    " reads 0 and is skipped");
}

float Attribute::GetValue(const AttributeConstraints* input) const
{
    float x = value;
    // Steps in between are not clamped: base 90 with maximum 100, ADD 30 then SUBSTRACT 25 gives
    // 95, where clamping each step would give 75.
    for (const auto& modifier : modifiers) x = Step(x, modifier.get(), input);
    return Clamp(x);
}

float Attribute::GetRawValue() const
{
    return Clamp(value);
}

std::vector<std::shared_ptr<Attribute>> Attribute::CloneAll(const std::vector<std::shared_ptr<Attribute>>& list)
{
    std::vector<std::shared_ptr<Attribute>> copies;
    copies.reserve(list.size());
    // Null entries are kept as null, so positions match the source list.
    for (const auto& entry : list) copies.push_back(entry ? entry->Clone() : nullptr);
    return copies;
}

std::shared_ptr<Saves::UniqueObject> Attribute::CloneObject() const
{
    auto copy = std::static_pointer_cast<Attribute>(UniqueObject::CloneObject());
    copy->value = value;
    copy->type = type;
    copy->priority = priority;
    copy->clampMin = clampMin;
    copy->clampMax = clampMax;
    // Copies the pointer, not the list: AddConstraints on either attribute is then seen by both,
    // until one reads a list of its own from an archive.
    copy->constraints = constraints;
    copy->modifiers = CloneAll(modifiers);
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
    // Strictly below, because -2^31 itself fits in an int. Values in between lose their fraction
    // towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (x < -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

// Walks the modifier graph with its own stack instead of recursion. The seen list ends the walk
// even on a ring that does not pass through this attribute: from A with A to B, B to C and C to B,
// it visits B and C once and answers false.
bool Attribute::AmongOwnModifiers() const
{
    std::vector<const Attribute*> pending{this};
    std::vector<const Attribute*> seen;
    while (!pending.empty()) {
        const Attribute* next = pending.back();
        pending.pop_back();
        for (const auto& modifier : next->modifiers) {
            if (!modifier) continue;
            if (modifier.get() == this) return true;
            if (std::find(seen.begin(), seen.end(), modifier.get()) != seen.end()) continue;
            seen.push_back(modifier.get());
            pending.push_back(modifier.get());
        }
    }
    return false;
}

void Attribute::Serialize(Brasswick::Engine::Archive& archive)
{
    UniqueObject::Serialize(archive);
    archive.Field("value", value);
    Saves::SaveChecks::Enum(archive, "type", type, &IsValidType);
    Saves::SaveChecks::Enum(archive, "priority", priority, &IsValidPriority);
    archive.Field("modifiers", modifiers);
    if (archive.IsReading() && AmongOwnModifiers()) {
        // A file can name an object again by reference; a ring of modifiers would make every
        // read and clone recurse without end, and would never be freed.
        modifiers.clear();
        // The list is emptied first, so the ring is already broken when the failure is reported.
        archive.Fail("an attribute among its own modifiers");
    }
    archive.Field("clampMin", clampMin);
    archive.Field("clampMax", clampMax);
    // The list object is shared with clones; reading gives the record a list of its own.
    AttributeConstraints list = constraints ? *constraints : AttributeConstraints{};
    // Works on a local copy, so writing leaves the shared list untouched.
    archive.Field("constraints", list);
    if (archive.IsReading()) {
        constraints = std::make_shared<AttributeConstraints>(std::move(list));
        // The file's order is not relied on; by now each modifier has its own priority loaded,
        // which the sort needs.
        SortModifiers();
    }
}

} // namespace Cindral::Dungeon::Data
