#pragma once

#include "saves/UniqueObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Data {

// A number that buffs, equipment and skills may change: a base value folded with its ordered
// modifiers on every read. A modifier is an attribute of the same class whose `type` says how it
// combines. Constraints on modifiers come with the attribute work.
class Attribute : public Saves::UniqueObject {
public:
    enum class TYPE : std::int32_t { SET = 0, ADD_PERCENT = 1, ADD = 2, SUBSTRACT = 3, MULTIPLY = 4, DIVIDE = 5 };
    enum class PRIORITY : std::int32_t { LOWEST = 0, LOW = 1, MEDIUM = 2, HIGH = 3, HIGHEST = 4 };

    Attribute() = default;
    explicit Attribute(float value) : value(value) {}

    Attribute& SetValue(float newValue);
    Attribute& SetType(TYPE newType);
    Attribute& SetPriority(PRIORITY newPriority);
    // Stores both bounds and clamps the base value at once.
    Attribute& SetClamp(std::optional<float> min, std::optional<float> max);

    // Appends, then keeps the list sorted by priority (stable).
    Attribute& AddModifier(std::shared_ptr<Attribute> modifier);
    // Removes the first GUID-equal entry.
    Attribute& RemoveModifier(const Attribute& modifier);
    const std::vector<std::shared_ptr<Attribute>>& GetModifiers() const { return modifiers; }

    // The base value folded with the modifiers in priority order, then clamped.
    float GetValue() const;
    // The base value clamped, no modifiers.
    float GetRawValue() const;
    TYPE GetType() const { return type; }
    PRIORITY GetPriority() const { return priority; }

    // Same class, GUID, value, type, priority and clamps; the modifiers cloned too.
    virtual std::shared_ptr<Attribute> Clone() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // A fresh object of the same class, for Clone.
    virtual std::shared_ptr<Attribute> NewOfSameClass() const { return std::make_shared<Attribute>(); }
    // A clone through the unique-object base is the full attribute clone.
    std::shared_ptr<Saves::UniqueObject> NewInstance() const override { return NewOfSameClass(); }
    std::shared_ptr<Saves::UniqueObject> CloneObject() const override { return Clone(); }
    float Clamp(float x) const;

    float value = 0.0f;
    TYPE type = TYPE::SET;
    PRIORITY priority = PRIORITY::LOWEST;
    std::vector<std::shared_ptr<Attribute>> modifiers;
    std::optional<float> clampMin;
    std::optional<float> clampMax;
};

} // namespace Cindral::Dungeon::Data
