/*
 * Turns the tuning constants, the configuration asset and the current campaign into the numbers
 * the game plays with. The static formulas look up the campaign's options or story record on each
 * call, so a change there shows in the next result, and they answer 0 when the record they need is
 * absent. Integer sums and products are formed in 64 bits and then passed to Saturate, while
 * fractions are computed in float and cut toward zero by Trunc or rounded up first. Serialize
 * moves the asset's fields through an archive and checks them on reading.
 */
#include "saves/GameplayConfig.h"

#include "config/IntExtensions.h"
#include "entities/CindralLibrary.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "hub/Mission.h"
#include "platform/core/Random.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Cindral::Boot {

namespace {

using Saves::SaveDataStarholdSettings;
using Saves::SaveDataStarholdStory;

// The options and the story record of the current campaign; null outside one (tests, debug
// missions), where every formula that reads them answers 0.
SaveDataStarholdSettings* Options()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->settings.get() : nullptr;
}

SaveDataStarholdStory* Story()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
}

// Conversion toward zero, held to the int range (NaN gives 0).
int Trunc(float value)
{
    if (std::isnan(value)) return 0;
    // The bound is 2^31 because the largest int has no exact float form; casting a float outside
    // the int range is undefined behaviour, so both ends are handled before the cast.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// What the difficulty adds to an option; a value outside the enum adds nothing.
int DifficultyOffset(GameplayConfig::DIFFICULTY difficulty, int casual, int normal, int hard, int impossible)
{
    switch (difficulty) {
    case GameplayConfig::DIFFICULTY::CASUAL: return casual;
    case GameplayConfig::DIFFICULTY::NORMAL: return normal;
    case GameplayConfig::DIFFICULTY::HARD: return hard;
    case GameplayConfig::DIFFICULTY::IMPOSSIBLE: return impossible;
    }
    return 0;
}

// An option of the current campaign plus what its difficulty adds; 0 outside a campaign.
int OptionWithDifficultyOffset(int (SaveDataStarholdSettings::*option)(), int casual, int normal, int hard,
                               int impossible)
{
    SaveDataStarholdSettings* options = Options();
    // Outside a campaign the difficulty offset is dropped too, as the difficulty itself is one of
    // the options.
    if (!options) return 0;
    const int offset = DifficultyOffset(options->Difficulty(), casual, normal, hard, impossible);
    // Widening the option before the addition keeps the sum from overflowing int. An option of 300
    // with a casual offset of 200 gives 500.
    return IntExtensions::Saturate(std::int64_t{(options->*option)()} + offset);
}

void RequireFinite(Brasswick::Engine::Archive& archive, const std::string& asset, const char* field, float value)
{
    if (std::isfinite(value)) return;
    std::string message = "gameplay config '";
    message += asset;
    message += "': ";
    message += field;
    message += " must be a finite number";
    archive.Fail(message);
}

} // namespace

void GameplayConfig::PublishShaderColors()
{
    using Brasswick::Engine::ShaderGlobals;
    ShaderGlobals::SetGlobalColor("CindralPrimaryColor", riraPrimaryColor);
    ShaderGlobals::SetGlobalFloat("CindralPrimaryIntensity", riraPrimaryIntensity);
    ShaderGlobals::SetGlobalColor("CindralSecondaryColor", riraSecondaryColor);
}

// One list of fields serves both reading and writing, so a new field needs a single line here. The
// quoted names identify the values in the archive and must stay in step with existing assets.
void GameplayConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("overallAwakeningVexilIntervalMissionDifficulty", overallAwakeningVexilIntervalMissionDifficulty);
    archive.Field("nbGlyphClickToReveal", nbGlyphClickToReveal);
    archive.Field("baseCognitionGaugeSize", baseCognitionGaugeSize);
    archive.Field("maxAugmentCapacity", maxAugmentCapacity);
    archive.Field("baseMissionDeploymentCapacity", baseMissionDeploymentCapacity);
    archive.Field("rewardRandomInterval", rewardRandomInterval);
    archive.Field("rewardRandomIntervalNoctrine", rewardRandomIntervalNoctrine);
    archive.Field("fieldOfViewMinimumPoints", fieldOfViewMinimumPoints);
    archive.Field("rewardMissionNoctrineMin", rewardMissionNoctrineMin);
    archive.Field("rewardMissionNoctrineMax", rewardMissionNoctrineMax);
    archive.Field("rewardEventNoctrineMin", rewardEventNoctrineMin);
    archive.Field("rewardEventNoctrineMax", rewardEventNoctrineMax);
    archive.Field("rewardEventCognitionAddMin", rewardEventCognitionAddMin);
    archive.Field("rewardEventCognitionAddMax", rewardEventCognitionAddMax);
    archive.Field("rewardEventCognitionSubtractMin", rewardEventCognitionSubtractMin);
    archive.Field("rewardEventCognitionSubtractMax", rewardEventCognitionSubtractMax);
    archive.Field("rewardEventDamageMin", rewardEventDamageMin);
    archive.Field("rewardEventDamageMax", rewardEventDamageMax);
    archive.Field("rewardEventDamageGroupMin", rewardEventDamageGroupMin);
    archive.Field("rewardEventDamageGroupMax", rewardEventDamageGroupMax);
    archive.Field("rewardEventHealMin", rewardEventHealMin);
    archive.Field("rewardEventHealMax", rewardEventHealMax);
    archive.Field("rewardEventHealGroupMin", rewardEventHealGroupMin);
    archive.Field("rewardEventHealGroupMax", rewardEventHealGroupMax);
    archive.Field("rewardEventAwakeningIncreaseMin", rewardEventAwakeningIncreaseMin);
    archive.Field("rewardEventAwakeningIncreaseMax", rewardEventAwakeningIncreaseMax);
    archive.Field("rewardEventAwakeningDecreaseMin", rewardEventAwakeningDecreaseMin);
    archive.Field("rewardEventAwakeningDecreaseMax", rewardEventAwakeningDecreaseMax);
    archive.Field("rewardVexilPropsDestroyAwakeLevelReduce", rewardVexilPropsDestroyAwakeLevelReduce);
    archive.Field("rewardVexilPropsScannedNoctrine", rewardVexilPropsScannedNoctrine);
    // The checks below concern values that come from an asset, so writing ends here.
    if (!archive.IsReading()) return;
    // A NaN or infinite spread would turn every reward drawn from it into NaN.
    RequireFinite(archive, name, "overallAwakeningVexilIntervalMissionDifficulty",
                  overallAwakeningVexilIntervalMissionDifficulty);
    RequireFinite(archive, name, "rewardRandomInterval", rewardRandomInterval);
    RequireFinite(archive, name, "rewardRandomIntervalNoctrine", rewardRandomIntervalNoctrine);
    // A found target aims at one of its seen points, so at least one must be seen.
    if (fieldOfViewMinimumPoints < 1) {
        archive.Fail("gameplay config '" + name + "': fieldOfViewMinimumPoints must be at least 1, not "
                     + std::to_string(fieldOfViewMinimumPoints));
    }
}

GameplayConfig* GameplayConfig::Get()
{
    Dungeon::Entities::CindralLibrary* library = Dungeon::Entities::CindralLibrary::Instance();
    return library ? library->gameplayConfig.get() : nullptr;
}

int GameplayConfig::GetNoctrineStart()
{
    return OptionWithDifficultyOffset(&SaveDataStarholdSettings::NoctrineStart, casualStartNoctrine,
                                      normalStartNoctrine, hardStartNoctrine, impossibleStartNoctrine);
}

// The fallback of 1 matches the value a new asset starts with.
int GameplayConfig::GetNbGlyphClickToReveal()
{
    const GameplayConfig* config = Get();
    return config ? config->nbGlyphClickToReveal : 1;
}

// The result can be negative: an option of 10 gives -15 on CASUAL, 10 on NORMAL, 35 on HARD and 60
// on IMPOSSIBLE.
int GameplayConfig::GetVexilLifeModifier()
{
    return OptionWithDifficultyOffset(&SaveDataStarholdSettings::VexilLife, casualVexilLife, normalVexilLife,
                                      hardVexilLife, impossibleVexilLife);
}

int GameplayConfig::GetExtraVexilModifier()
{
    return OptionWithDifficultyOffset(&SaveDataStarholdSettings::ExtraVexil, casualExtraVexil, normalExtraVexil,
                                      hardExtraVexil, impossibleExtraVexil);
}

int GameplayConfig::GetExtraFight()
{
    return OptionWithDifficultyOffset(&SaveDataStarholdSettings::ExtraFight, casualExtraFight, normalExtraFight,
                                      hardExtraFight, impossibleExtraFight);
}

// Ten for each missing point of life, as a negative amount: 7 life out of 10 gives -30, and full
// life gives 0.
int GameplayConfig::GetForgewrightLifeNoctrineMalus(int maximumLife, int currentLife)
{
    return IntExtensions::Saturate((std::int64_t{currentLife} - maximumLife) * 10);
}

// Pays back 80% of the cost at full life, 50% at any lower positive life and nothing at 0, rounded
// up. With a cost of 15, 10 life out of 10 gives 12, 9 out of 10 gives 7.5 and so 8, and 0 gives
// 0.
int GameplayConfig::GetTroopLifeNoctrineBonus(int currentLife, int maximumLife, int baseCost)
{
    // The ratio is a float division; a maximum of 0 takes the values that division would give
    // (a positive life counts as full, none or a negative one as nothing) without dividing.
    float ratio;
    if (maximumLife != 0) {
        ratio = static_cast<float>(currentLife) / static_cast<float>(maximumLife);
    } else {
        ratio = currentLife > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    // Float operands throughout: 15 * 0.8 in double is 12.0000002, which would round up to 13.
    const float cost = static_cast<float>(baseCost);
    // Full life has to be tested first, since it would also pass the test for a positive ratio.
    if (ratio >= 1.0f) return Trunc(std::ceil(cost * 0.8f));
    if (ratio > 0.0f) return Trunc(std::ceil(cost * 0.5f));
    return 0;
}

int GameplayConfig::GetVexilKilledBonus(int score, int numberKilled)
{
    return IntExtensions::Saturate(std::int64_t{score} * numberKilled);
}

// Rises by 0.01 per point of countdown from a base of 0.15, so 60 gives 0.75. No upper cap is
// applied here: 100 gives 1.15.
float GameplayConfig::GetBlueprintQuality()
{
    SaveDataStarholdStory* story = Story();
    if (!story) return 0.0f;
    return static_cast<float>(story->GetClampedOverallVexilCountdown()) * 0.01f + 0.15f;
}

// Scatters the countdown's share by up to 0.2 either way and holds the result between 0 and 1. A
// countdown of 50 gives 0.3 to 0.7; at 10 a low draw would fall to -0.1 and becomes 0. Without a
// story record it returns before drawing, so the random sequence doesn't advance.
float GameplayConfig::GetEventRewardQuality()
{
    SaveDataStarholdStory* story = Story();
    if (!story) return 0.0f;
    const float spread = Brasswick::Engine::Random::Range(-0.2f, 0.2f);
    return std::clamp(spread + static_cast<float>(story->GetClampedOverallVexilCountdown()) * 0.01f, 0.0f, 1.0f);
}

int GameplayConfig::GetVisitRoomAwakeCost(float roomX, float roomY)
{
    SaveDataStarholdSettings* options = Options();
    if (!options) return 0;
    Dungeon::Entities::NodePlayer* cindral = Dungeon::Exploration::DungeonManager::GetCindral();
    const auto data = cindral ? cindral->GetNodePlayerData() : nullptr;
    // A room already visited is free. With no player or no player data the room counts as
    // unvisited and the full cost applies.
    if (data && data->HasVisited({roomX, roomY})) return 0;
    return options->AwakeningRoom();
}

// One extra fight for each full 10 points by which the countdown exceeds the mission's
// requirement, up to three: 9 over gives 0, 25 over gives 2 and 47 over gives 3.
int GameplayConfig::GetAdditionalFights()
{
    SaveDataStarholdStory* story = Story();
    const auto& mission = Dungeon::Exploration::DungeonManager::mission;
    if (!story || !mission) return 0;
    const float difference =
        static_cast<float>(story->GetClampedOverallVexilCountdown()) - mission->vexilAwakeningRequirement;
    // Written as a negation so that a NaN difference also ends here; every comparison with NaN is
    // false, and NaN must not reach the cast below.
    if (!(difference > 0.0f)) return 0;
    // Clamping while still in float keeps the value within int range before the cast.
    return static_cast<int>(std::clamp(std::floor(difference / 10.0f), 0.0f, 3.0f));
}

int GameplayConfig::GetRewardVexilPropsScannedNoctrine(bool applyNoctrineModifier) const
{
    SaveDataStarholdStory* story = Story();
    SaveDataStarholdSettings* options = Options();
    // The options matter only when the modifier is wanted, so a call without it needs just the
    // story record.
    if (!story || (applyNoctrineModifier && !options)) return 0;
    int reward = rewardVexilPropsScannedNoctrine;
    const std::int64_t scaled = std::int64_t{reward} * story->GetClampedOverallVexilCountdown();
    // The countdown acts as a percentage added to the base: 25 at a countdown of 50 gains 12.5,
    // cut to 12, and becomes 37.
    reward = IntExtensions::Saturate(std::int64_t{reward} + Trunc(static_cast<float>(scaled) * 0.01f));
    const float modifier = applyNoctrineModifier ? static_cast<float>(options->NoctrineModifier()) / 100.0f : 0.0f;
    // The modifier is a percentage of the reward already raised above, not of the base, so the
    // order of the two steps counts. From 37, a modifier of 20 adds 7.4, cut to 7, for 44; one of
    // -20 takes 7 away, for 30.
    return IntExtensions::Saturate(std::int64_t{reward} + Trunc(modifier * static_cast<float>(reward)));
}

} // namespace Cindral::Boot
