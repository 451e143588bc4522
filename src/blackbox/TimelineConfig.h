/*
 * Sets the numbering that the timeline and its users share: enumerations for lanes and sub-lanes,
 * ordered lists of the named ones, and helpers that turn an index within a group into a lane.
 * Timeline::Initialize walks LAYERS and the TimelineLayer constructor walks SUB_LAYERS, so the
 * order of these arrays decides the order of creation, and with it the order of updates within a
 * frame.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Timelines {

// Lane and sub-lane numbers of the timeline. Any integer is a valid lane (created on first
// use); the named ones give each unit, platform and interactive object a lane of its own.
class TimelineConfig {
public:
    // The fixed underlying type makes a cast from any 32-bit integer well defined even when no
    // member has that value; the index helpers below rely on this.
    enum class LAYER : std::int32_t {
        DEFAULT = 0,
        // Each group is a run of consecutive numbers from its own base, which the index helpers
        // repeat as a literal. Moving a base or leaving a gap here means changing the helper too.
        CHARACTER_1 = 100000,
        CHARACTER_2 = 100001,
        CHARACTER_3 = 100002,
        CHARACTER_4 = 100003,
        CHARACTER_5 = 100004,
        CHARACTER_6 = 100005,
        CHARACTER_7 = 100006,
        CHARACTER_8 = 100007,
        CHARACTER_9 = 100008,
        CHARACTER_10 = 100009,
        CHARACTER_11 = 100010,
        CHARACTER_12 = 100011,
        CHARACTER_13 = 100012,
        CHARACTER_14 = 100013,
        CHARACTER_15 = 100014,
        CHARACTER_16 = 100015,
        CHARACTER_17 = 100016,
        CHARACTER_18 = 100017,
        CHARACTER_19 = 100018,
        CHARACTER_20 = 100019,
        PLATFORM_1 = 200000,
        PLATFORM_2 = 200001,
        PLATFORM_3 = 200002,
        PLATFORM_4 = 200003,
        PLATFORM_5 = 200004,
        PLATFORM_6 = 200005,
        PLATFORM_7 = 200006,
        PLATFORM_8 = 200007,
        PLATFORM_9 = 200008,
        PLATFORM_10 = 200009,
        INTERACTIVE_1 = 300000,
        INTERACTIVE_2 = 300001,
        INTERACTIVE_3 = 300002,
        INTERACTIVE_4 = 300003,
        INTERACTIVE_5 = 300004,
        INTERACTIVE_6 = 300005,
        INTERACTIVE_7 = 300006,
        INTERACTIVE_8 = 300007,
        INTERACTIVE_9 = 300008,
        INTERACTIVE_10 = 300009,
    };

    // Sub-lanes of one lane play side by side, so steps that must follow one another belong in the
    // same one.
    enum class SUB_LAYER : std::int32_t {
        DEFAULT = 0,
        SUB_LAYER_1 = 1,
        SUB_LAYER_2 = 2,
    };

    // One more than the named members of each group.
    static constexpr int CHARATER_LAYER_COUNT = 21;
    // Counting indexes up to this bound gives lanes 200000 to 200010; the last has no member name
    // and prints as its number.
    static constexpr int PLATFORM_LAYER_COUNT = 11;
    // Likewise gives 300000 to 300010, the last without a name.
    static constexpr int INTERACTIVE_LAYER_COUNT = 11;

    // Every named lane in declaration order.
    static constexpr std::array<LAYER, 41> LAYERS{
        LAYER::DEFAULT,
        LAYER::CHARACTER_1,
        LAYER::CHARACTER_2,
        LAYER::CHARACTER_3,
        LAYER::CHARACTER_4,
        LAYER::CHARACTER_5,
        LAYER::CHARACTER_6,
        LAYER::CHARACTER_7,
        LAYER::CHARACTER_8,
        LAYER::CHARACTER_9,
        LAYER::CHARACTER_10,
        LAYER::CHARACTER_11,
        LAYER::CHARACTER_12,
        LAYER::CHARACTER_13,
        LAYER::CHARACTER_14,
        LAYER::CHARACTER_15,
        LAYER::CHARACTER_16,
        LAYER::CHARACTER_17,
        LAYER::CHARACTER_18,
        LAYER::CHARACTER_19,
        LAYER::CHARACTER_20,
        LAYER::PLATFORM_1,
        LAYER::PLATFORM_2,
        LAYER::PLATFORM_3,
        LAYER::PLATFORM_4,
        LAYER::PLATFORM_5,
        LAYER::PLATFORM_6,
        LAYER::PLATFORM_7,
        LAYER::PLATFORM_8,
        LAYER::PLATFORM_9,
        LAYER::PLATFORM_10,
        LAYER::INTERACTIVE_1,
        LAYER::INTERACTIVE_2,
        LAYER::INTERACTIVE_3,
        LAYER::INTERACTIVE_4,
        LAYER::INTERACTIVE_5,
        LAYER::INTERACTIVE_6,
        LAYER::INTERACTIVE_7,
        LAYER::INTERACTIVE_8,
        LAYER::INTERACTIVE_9,
        LAYER::INTERACTIVE_10,
    };
    // Every lane creates these at construction, in this order. A sub-lane with another number is
    // added behind them on first use.
    static constexpr std::array<SUB_LAYER, 3> SUB_LAYERS{SUB_LAYER::DEFAULT, SUB_LAYER::SUB_LAYER_1, SUB_LAYER::SUB_LAYER_2};

    // The index counts from zero, so 4 gives 100004, which is CHARACTER_5. There is no range
    // check: 20 gives the unnamed lane 100020.
    static LAYER GetCharacterLayer(int index) { return static_cast<LAYER>(100000 + index); }
    // Counts from zero as well: 9 gives 200009, which is PLATFORM_10.
    static LAYER GetFlyingPlatformLayer(int index) { return static_cast<LAYER>(200000 + index); }
    // Counts from zero as well: 2 gives 300002, which is INTERACTIVE_3.
    static LAYER GetInteractiveLayer(int index) { return static_cast<LAYER>(300000 + index); }
    // 100000 to 100020: one more than the named character lanes.
    static std::vector<LAYER> GetCharacterLayers();

    // The member name, or the number when the value names no member.
    static std::string ToString(LAYER layer);
    static std::string ToString(SUB_LAYER subLayer);
};

} // namespace Cindral::Dungeon::Blackbox::Timelines
