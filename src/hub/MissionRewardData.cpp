#include "hub/MissionRewardData.h"

#include "config/IntExtensions.h"
#include "hub/MissionLibrary.h"
#include "hub/StarholdConfig.h"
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
#include <string>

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
    if (!std::isfinite(value)) return ToInt(value);
    return ToInt(value - std::remainder(value, 1.0));
}

// In single precision, as the authored numbers are meant: 50 + 100 × 0.06f is 56 there, not
// 55.99999..., which would move a half-way amount to the other side.
float Lerp(float from, float to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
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
    const auto from = static_cast<float>(lo);
    const auto to = static_cast<float>(hi);
    const float a = Lerp(from, to, quality);
    const float b = Lerp(from, to, 0.15f + 0.01f * static_cast<float>(std::clamp(countdown, 0, 100)));
    // The product in double precision (exact for two floats), so a huge multiplier saturates
    // rather than overflowing to infinity.
    const double value = static_cast<double>(a + b) * static_cast<double>(multiplier);
    return RoundHalfEven(value + percent * value);
}

void MissionRewardData::SetCustomData(int value)
{
    overrideData = true;
    overridedData = value;
}

std::string MissionRewardData::GetRewardQuantity() const
{
    return std::to_string(GetQuantity(true));
}

void MissionRewardData::GetReward() const
{
    if (!Campaign()) return;
    // Both come from files (the save's amount, the content's reward): held to the int range.
    StarholdConfig::ResourceDataOwned(Boot::IntExtensions::SaturatedAdd(StarholdConfig::ResourceDataOwned(), GetQuantity(true)));
}

std::string MissionRewardData::GetIcon() const
{
    const MissionLibrary* library = MissionLibrary::Instance();
    return library ? library->rewardIconData : std::string();
}

void MissionRewardData::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("overrideData", overrideData);
    archive.Field("overridedData", overridedData);
}

} // namespace Cindral::Hub
