#pragma once

#include "platform/serialization/Serializable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Cindral::Dungeon::Exploration {

// How far the tomb has woken during one mission. Every five points reach a new alarm level;
// the value is normally kept within 0..35. Held by reference: the mission, its deployment and
// the offered mission share one gauge.
class DungeonAwakeGauge : public Brasswick::Engine::Serializable {
public:
    // LEVEL_0 up to the gauge's current level, inclusive. Lazy: the current level is read again
    // at each step, so a gauge raised during the walk extends it. Keeps a pointer to the gauge.
    class AlarmLevels {
    public:
        class iterator {
        public:
            using value_type = AWAKE_LEVEL;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(const DungeonAwakeGauge* gauge, std::int32_t level) : gauge(gauge), level(level) {}
            AWAKE_LEVEL operator*() const { return static_cast<AWAKE_LEVEL>(level); }
            iterator& operator++()
            {
                ++level;
                return *this;
            }
            void operator++(int) { ++*this; }
            // Only the end compares; the walk is over once the level passes the current one.
            bool operator==(std::default_sentinel_t) const
            {
                return !gauge || level > static_cast<std::int32_t>(gauge->GetCurrentAlarmLevel());
            }

        private:
            const DungeonAwakeGauge* gauge = nullptr;
            std::int32_t level = 0;
        };
        explicit AlarmLevels(const DungeonAwakeGauge* gauge) : gauge(gauge) {}
        iterator begin() const { return {gauge, 0}; }
        std::default_sentinel_t end() const { return {}; }

    private:
        const DungeonAwakeGauge* gauge;
    };

    static constexpr std::int32_t LEVEL_1 = 5;
    static constexpr std::int32_t LEVEL_2 = 10;
    static constexpr std::int32_t LEVEL_3 = 15;
    static constexpr std::int32_t LEVEL_4 = 20;
    static constexpr std::int32_t LEVEL_5 = 25;
    static constexpr std::int32_t LEVEL_6 = 30;
    static constexpr std::int32_t LEVEL_7 = 35;

    std::int32_t awakeValue = 0;

    static std::int32_t GetMaxAwakeValue() { return LEVEL_7; }
    std::int32_t GetAwakeValue() const { return awakeValue; }
    // Stored as given, without bounds.
    void SetAwakeValue(std::int32_t value) { awakeValue = value; }
    // Adds n and bounds the result to 0..35.
    void IncreaseAwakeValue(std::int32_t n);
    // Takes n off, never below 0; a negative n changes nothing.
    void DecreaseAwakeValue(std::int32_t n);

    AWAKE_LEVEL GetCurrentAlarmLevel() const { return GetAlarmLevel(awakeValue); }
    // 7 from 35, 6 from 30, ... 1 from 5, else 0 (negative values included).
    static AWAKE_LEVEL GetAlarmLevel(std::int32_t value);
    // The threshold of a level: 5 x level for levels 0 to 7, 0 for any other.
    static std::int32_t GetAwakeValue(AWAKE_LEVEL level);
    bool HasReachedLevel(AWAKE_LEVEL level) const { return awakeValue >= GetAwakeValue(level); }
    // The filling of the current five-point step, 0 to just below 1.
    float GetNormalizedAwakeValue() const;
    AlarmLevels GetAlarmLevelsToCurrent() const { return AlarmLevels(this); }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
