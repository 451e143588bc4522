#pragma once

#include "framework/Platform/PlatformAchievement.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace Brasswick::Platform {

// The game's achievements, ACH_BASE_1 to ACH_BASE_35, built on first use. The store ids
// are the entry's own name (the local service keys its file by the phone-service id, so that
// is the name too); ACH_BASE_14 is a placeholder with no phone-service id and no title.
class AchievementConfig {
public:
    static constexpr std::size_t Count = 35;

    static const PlatformAchievement& ACH_BASE_1();
    static const PlatformAchievement& ACH_BASE_2();
    static const PlatformAchievement& ACH_BASE_3();
    static const PlatformAchievement& ACH_BASE_4();
    static const PlatformAchievement& ACH_BASE_5();
    static const PlatformAchievement& ACH_BASE_6();
    static const PlatformAchievement& ACH_BASE_7();
    static const PlatformAchievement& ACH_BASE_8();
    static const PlatformAchievement& ACH_BASE_9();
    static const PlatformAchievement& ACH_BASE_10();
    static const PlatformAchievement& ACH_BASE_11();
    static const PlatformAchievement& ACH_BASE_12();
    static const PlatformAchievement& ACH_BASE_13();
    static const PlatformAchievement& ACH_BASE_14();
    static const PlatformAchievement& ACH_BASE_15();
    static const PlatformAchievement& ACH_BASE_16();
    static const PlatformAchievement& ACH_BASE_17();
    static const PlatformAchievement& ACH_BASE_18();
    static const PlatformAchievement& ACH_BASE_19();
    static const PlatformAchievement& ACH_BASE_20();
    static const PlatformAchievement& ACH_BASE_21();
    static const PlatformAchievement& ACH_BASE_22();
    static const PlatformAchievement& ACH_BASE_23();
    static const PlatformAchievement& ACH_BASE_24();
    static const PlatformAchievement& ACH_BASE_25();
    static const PlatformAchievement& ACH_BASE_26();
    static const PlatformAchievement& ACH_BASE_27();
    static const PlatformAchievement& ACH_BASE_28();
    static const PlatformAchievement& ACH_BASE_29();
    static const PlatformAchievement& ACH_BASE_30();
    static const PlatformAchievement& ACH_BASE_31();
    static const PlatformAchievement& ACH_BASE_32();
    static const PlatformAchievement& ACH_BASE_33();
    static const PlatformAchievement& ACH_BASE_34();
    static const PlatformAchievement& ACH_BASE_35();

    // Every entry, ACH_BASE_1 first.
    static const std::array<PlatformAchievement, Count>& Entries();

    // True only while the current campaign's options disable achievements; false with no
    // campaign (no save, no hub record, no settings record). Start-up hands it to the
    // service's SetAchievementUnlockConstraint.
    static bool AchievementUnlockConstraint();

    // What the current campaign says about achievements: whether its options disable them,
    // or nullopt when there is no campaign, hub record or settings record. Until the save
    // store exists it answers nullopt; the campaign code installs the real rule. Empty
    // restores that default (tests).
    static void SetCampaignRule(std::function<std::optional<bool>()> rule);
    // Whether a campaign rule is installed.
    static bool HasCampaignRule();
};

} // namespace Brasswick::Platform
