/*
 * Builds the list of character lanes and gives lanes and sub-lanes their readable names. Both
 * ToString overloads fall back to the number, since lanes outside the enumeration are allowed.
 */
#include "blackbox/TimelineConfig.h"

namespace Cindral::Dungeon::Blackbox::Timelines {

std::vector<TimelineConfig::LAYER> TimelineConfig::GetCharacterLayers()
{
    std::vector<LAYER> layers;
    layers.reserve(CHARATER_LAYER_COUNT);
    // Runs from index 0 to 20, giving 100000 to 100020. The last lies past CHARACTER_20, which is
    // 100019, so it has no name.
    for (int index = 0; index < CHARATER_LAYER_COUNT; ++index) {
        layers.push_back(GetCharacterLayer(index));
    }
    return layers;
}

std::string TimelineConfig::ToString(LAYER layer)
{
    // There is no default label, so the compiler can warn about a named lane missing from the
    // list.
    switch (layer) {
    case LAYER::DEFAULT: return "DEFAULT";
    // Names count from one and indexes from zero: GetCharacterLayer(0) prints as "CHARACTER_1" and
    // GetCharacterLayer(19) as "CHARACTER_20".
    case LAYER::CHARACTER_1: return "CHARACTER_1";
    case LAYER::CHARACTER_2: return "CHARACTER_2";
    case LAYER::CHARACTER_3: return "CHARACTER_3";
    case LAYER::CHARACTER_4: return "CHARACTER_4";
    case LAYER::CHARACTER_5: return "CHARACTER_5";
    case LAYER::CHARACTER_6: return "CHARACTER_6";
    case LAYER::CHARACTER_7: return "CHARACTER_7";
    case LAYER::CHARACTER_8: return "CHARACTER_8";
    case LAYER::CHARACTER_9: return "CHARACTER_9";
    case LAYER::CHARACTER_10: return "CHARACTER_10";
    case LAYER::CHARACTER_11: return "CHARACTER_11";
    case LAYER::CHARACTER_12: return "CHARACTER_12";
    case LAYER::CHARACTER_13: return "CHARACTER_13";
    case LAYER::CHARACTER_14: return "CHARACTER_14";
    case LAYER::CHARACTER_15: return "CHARACTER_15";
    case LAYER::CHARACTER_16: return "CHARACTER_16";
    case LAYER::CHARACTER_17: return "CHARACTER_17";
    case LAYER::CHARACTER_18: return "CHARACTER_18";
    case LAYER::CHARACTER_19: return "CHARACTER_19";
    case LAYER::CHARACTER_20: return "CHARACTER_20";
    // The platform names are shifted in the same way: 200000 prints as "PLATFORM_1".
    case LAYER::PLATFORM_1: return "PLATFORM_1";
    case LAYER::PLATFORM_2: return "PLATFORM_2";
    case LAYER::PLATFORM_3: return "PLATFORM_3";
    case LAYER::PLATFORM_4: return "PLATFORM_4";
    case LAYER::PLATFORM_5: return "PLATFORM_5";
    case LAYER::PLATFORM_6: return "PLATFORM_6";
    case LAYER::PLATFORM_7: return "PLATFORM_7";
    case LAYER::PLATFORM_8: return "PLATFORM_8";
    case LAYER::PLATFORM_9: return "PLATFORM_9";
    case LAYER::PLATFORM_10: return "PLATFORM_10";
    case LAYER::INTERACTIVE_1: return "INTERACTIVE_1";
    case LAYER::INTERACTIVE_2: return "INTERACTIVE_2";
    case LAYER::INTERACTIVE_3: return "INTERACTIVE_3";
    case LAYER::INTERACTIVE_4: return "INTERACTIVE_4";
    case LAYER::INTERACTIVE_5: return "INTERACTIVE_5";
    case LAYER::INTERACTIVE_6: return "INTERACTIVE_6";
    case LAYER::INTERACTIVE_7: return "INTERACTIVE_7";
    case LAYER::INTERACTIVE_8: return "INTERACTIVE_8";
    case LAYER::INTERACTIVE_9: return "INTERACTIVE_9";
    case LAYER::INTERACTIVE_10: return "INTERACTIVE_10";
    }
    // Reached for lanes without a name: 100020 gives "100020" and 42 gives "42".
    return std::to_string(static_cast<std::int32_t>(layer));
}

std::string TimelineConfig::ToString(SUB_LAYER subLayer)
{
    // DEFAULT prints the same here as for a lane, so a caller showing both must label them, as the
    // wait steps do with "sub".
    switch (subLayer) {
    case SUB_LAYER::DEFAULT: return "DEFAULT";
    case SUB_LAYER::SUB_LAYER_1: return "SUB_LAYER_1";
    case SUB_LAYER::SUB_LAYER_2: return "SUB_LAYER_2";
    }
    // A sub-lane made under another number, such as 3, prints as "3".
    return std::to_string(static_cast<std::int32_t>(subLayer));
}

} // namespace Cindral::Dungeon::Blackbox::Timelines
