#pragma once

#include "config/IntExtensions.h"
#include "entities/EntityLife.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Grids {

// Points per life pool of one hit. Entries always enumerate physical armour, energetic armour,
// health, in that order (the order the pools are hit in), whatever order they were set in.
class HitInfoValues {
public:
    using TYPE = Entities::EntityLife::TYPE;
    using Entry = std::pair<TYPE, int>;

    // The three pools in enumeration order.
    static constexpr std::array<TYPE, 3> Order{TYPE::ARMOR_PHYSICAL, TYPE::ARMOR_ENERGETIC, TYPE::HEALTH};

    bool Contains(TYPE type) const { return Slot(type) && values[*Slot(type)].has_value(); }
    // The points of a pool; 0 when it is not present.
    int Get(TYPE type) const
    {
        const auto slot = Slot(type);
        return slot && values[*slot] ? *values[*slot] : 0;
    }
    // Adds the pool when missing; a type that is no pool is ignored.
    void Set(TYPE type, int value)
    {
        if (const auto slot = Slot(type)) values[*slot] = value;
    }
    // Held to the int range: a forced kill's damage plus a received increase does not wrap.
    void Add(TYPE type, int delta) { Set(type, Boot::IntExtensions::SaturatedAdd(Get(type), delta)); }
    void Remove(TYPE type)
    {
        if (const auto slot = Slot(type)) values[*slot].reset();
    }
    void Clear() { values = {}; }
    bool Empty() const { return Size() == 0; }
    std::size_t Size() const
    {
        std::size_t count = 0;
        for (const auto& value : values) count += value ? 1 : 0;
        return count;
    }
    // The sum of the points present, held to the int range.
    int Total() const
    {
        std::int64_t total = 0;
        for (const auto& value : values) total += value.value_or(0);
        return Boot::IntExtensions::Saturate(total);
    }
    // The present entries, in enumeration order.
    std::vector<Entry> Entries() const
    {
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < Order.size(); ++i) {
            if (values[i]) entries.emplace_back(Order[i], *values[i]);
        }
        return entries;
    }

private:
    static std::optional<std::size_t> Slot(TYPE type)
    {
        for (std::size_t i = 0; i < Order.size(); ++i) {
            if (Order[i] == type) return i;
        }
        return std::nullopt;
    }

    std::array<std::optional<int>, 3> values{};
};

} // namespace Cindral::Dungeon::Grids
