#pragma once

#include "saves/UniqueObjectClass.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {

class IAttributeConstraint;

// The constraints a modifier needs, or the ones a skill offers when its values are read. A
// modifier and its clones share one list object.
using AttributeConstraints = std::vector<std::shared_ptr<IAttributeConstraint>>;

// A number that buffs, equipment and skills may change: a base value folded with its ordered
// modifiers on every read. A modifier is an attribute of the same class whose `type` says how it
// combines; it applies only where the reader's input constraints meet its own.
class Attribute : public Saves::UniqueObjectClass<Attribute> {
public:
    enum class TYPE : std::int32_t { SET = 0, ADD_PERCENT = 1, ADD = 2, SUBSTRACT = 3, MULTIPLY = 4, DIVIDE = 5 };
    enum class PRIORITY : std::int32_t { LOWEST = 0, LOW = 1, MEDIUM = 2, HIGH = 3, HIGHEST = 4 };

    Attribute();
    explicit Attribute(float value);
    ~Attribute() override;

    Attribute& SetValue(float newValue);
    // ADD_PERCENT also clamps the attribute to 0..100, so a percentage gives 0 % to +100 %.
    Attribute& SetType(TYPE newType);
    Attribute& SetPriority(PRIORITY newPriority);
    // Appends each constraint to the (shared) list.
    Attribute& AddConstraints(const AttributeConstraints& added);
    // Stores both bounds and clamps the base value at once.
    Attribute& SetClamp(std::optional<float> min, std::optional<float> max);

    // Appends, then keeps the list sorted by priority (stable).
    Attribute& AddModifier(std::shared_ptr<Attribute> modifier);
    // Removes the first GUID-equal entry, then re-sorts.
    Attribute& RemoveModifier(const Attribute& modifier);
    const std::vector<std::shared_ptr<Attribute>>& GetModifiers() const { return modifiers; }

    // The base value folded with the modifiers that the input constraints admit, in priority
    // order, then clamped. A DIVIDE whose value reads 0 is skipped (warned once per attribute).
    float GetValue(const AttributeConstraints* input = nullptr) const;
    // GetValue as whole points, through ToInt.
    int GetIntValue(const AttributeConstraints* input = nullptr) const { return ToInt(GetValue(input)); }
    // The base value clamped, no modifiers.
    float GetRawValue() const;
    // Folds the given modifiers (not the own list) over the base value, clamps, and stores the
    // result as the new base value. Null changes nothing.
    template <class Range>
    Attribute& ApplyModifiers(const Range* given, const AttributeConstraints* input = nullptr)
    {
        if (!given) return *this;
        float x = value;
        for (const auto& modifier : *given) x = Combine(x, modifier.get(), input);
        value = Clamp(x);
        return *this;
    }
    // Whether this modifier applies for the input constraints: always without own constraints,
    // never with some when there is no input, else when every own constraint is met.
    bool IsAvailable(const AttributeConstraints* input = nullptr) const;

    TYPE GetType() const { return type; }
    PRIORITY GetPriority() const { return priority; }
    std::optional<float> GetClampMin() const { return clampMin; }
    std::optional<float> GetClampMax() const { return clampMax; }
    const std::shared_ptr<AttributeConstraints>& GetConstraints() const { return constraints; }

    // Same class, GUID, value, type, priority and clamps, a deep copy of the modifiers, the
    // same constraint list object.
    std::shared_ptr<Attribute> Clone() const { return std::static_pointer_cast<Attribute>(CloneObject()); }
    // Each entry cloned as Clone does, nulls kept.
    static std::vector<std::shared_ptr<Attribute>> CloneAll(const std::vector<std::shared_ptr<Attribute>>& list);

    // A new T with that value, type ADD and that GUID.
    template <class T>
    static std::shared_ptr<T> CreateDefault(const Brasswick::Engine::Guid& id, float value)
    {
        auto created = std::make_shared<T>();
        created->SetGuid(id);
        created->SetValue(value);
        created->SetType(TYPE::ADD);
        return created;
    }

    // The class name, a blank and the GUID.
    std::string ToString() const;
    // The one conversion of attribute values to whole numbers: NaN gives 0, values beyond the
    // int range give its bounds, the rest truncate toward zero.
    static int ToInt(float value);
    static bool IsValidType(TYPE value);
    static bool IsValidPriority(PRIORITY value);

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    std::shared_ptr<Saves::UniqueObject> CloneObject() const override;
    float Clamp(float x) const;
    // One step of the walk: the running value with the modifier applied, or unchanged when it
    // is null, not available or a division by 0.
    float Combine(float x, const Attribute* modifier, const AttributeConstraints* input) const;

    float value = 0.0f;
    TYPE type = TYPE::SET;
    PRIORITY priority = PRIORITY::LOWEST;
    std::vector<std::shared_ptr<Attribute>> modifiers;
    std::optional<float> clampMin;
    std::optional<float> clampMax;
    std::shared_ptr<AttributeConstraints> constraints;

private:
    void SortModifiers();
    // Combine, for the reads in this class's own file.
    float Step(float x, const Attribute* modifier, const AttributeConstraints* input) const;
    // The test of IsAvailable for a modifier that has constraints.
    bool MeetsConstraints(const AttributeConstraints* input) const;
    // Whether this attribute is reached again through its modifiers (only a file read can do that).
    bool AmongOwnModifiers() const;
    // Kept out of the walk: it builds text, and only once per attribute.
    [[gnu::cold, gnu::noinline]] void WarnDivideByZero(const Attribute& modifier) const;
    mutable bool warnedDivideByZero = false;
};

// Base of the attribute kinds: supplies the parameterless construction the clone needs.
template <class Derived>
using AttributeClass = Saves::UniqueObjectClass<Derived, Attribute>;

} // namespace Cindral::Dungeon::Data
