#include "hub/MissionRewardData.h"

#include "platform/serialization/Archive.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cindral::Hub {

namespace {

// Toward zero, or to the nearest (halves to even), held to the int range; NaN gives 0.
int ToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int RoundHalfEven(double value)
{
    return ToInt(value - std::remainder(value, 1.0));
}

double Lerp(double from, double to, double t)
{
    return from + (to - from) * std::clamp(t, 0.0, 1.0);
}

Saves::SaveDataStarhold* Campaign()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

} // namespace

int MissionRewardData::GetQuantity(bool applyModifier) const
{
    Saves::SaveDataStarhold* campaign = Campaign();
    double percent = 0.0;
    if (applyModifier && campaign && campaign->settings) {
        percent = static_cast<double>(campaign->settings->NoctrineModifier()) / 100.0;
    }
    if (overrideData) {
        return ToInt(static_cast<double>(overridedData) + static_cast<double>(ToInt(percent * overridedData)));
    }
    const Boot::GameplayConfig* config = Boot::GameplayConfig::Get();
    const int lo = config ? config->rewardMissionNoctrineMin / 2 : 0;
    const int hi = config ? config->rewardMissionNoctrineMax / 2 : 0;
    const int countdown = campaign && campaign->story ? campaign->story->GetClampedOverallVexilCountdown() : 0;
    const double a = Lerp(lo, hi, quality);
    const double b = Lerp(lo, hi, 0.15 + 0.01 * std::clamp(countdown, 0, 100));
    const double value = (a + b) * static_cast<double>(multiplier);
    return RoundHalfEven(value + percent * value);
}

void MissionRewardData::SetCustomData(int value)
{
    overrideData = true;
    overridedData = value;
}

void MissionRewardData::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("overrideData", overrideData);
    archive.Field("overridedData", overridedData);
}

} // namespace Cindral::Hub
