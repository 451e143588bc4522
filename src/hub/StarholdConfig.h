#pragma once

#include "framework/Delegates/Event.h"

namespace Cindral::Hub {

class ForgewrightData;

// The hub's one way to read and change the campaign's currency and overall awakening
// countdown, and to hear of their changes. Holds nothing but its two events; every call works
// on the save that is current then. Without a current campaign the getters answer 0 and the
// setters change nothing and announce nothing.
class StarholdConfig {
public:
    // The currency to show: the amount set (even when a negative one was stored as 0) or a
    // preview.
    static inline Brasswick::Delegates::Event<int> OnResourceDataValueChanged;
    // The countdown as stored.
    static inline Brasswick::Delegates::Event<float> OnCountdownValueChanged;

    static int ResourceDataOwned();
    // Stores the amount, 0 when negative, then announces the amount given.
    static void ResourceDataOwned(int amount);
    // Announces an amount without storing it.
    static void PreviewResourceDataOwned(int amount);

    static int OverallVexilCountdown();
    // Stores through the story record (which bounds it), then announces the value stored.
    static void OverallVexilCountdown(int value);
    // A finished mission's alarm level: the previewed countdown grows by at least 3, the real
    // one by the amount itself.
    static void AddOverallVexilCountdown(int amount);

    // Whether the currency owned pays the commander's next level (false without a price
    // table).
    static bool CanLevelUp(const ForgewrightData& forgewright);

    // Announces the stored countdown, then the stored currency, each only to listeners.
    static void ForceRefresh();
};

} // namespace Cindral::Hub
