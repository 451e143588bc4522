/*
 * Reaches the hub's currency and countdown through the current save and pairs each stored change
 * with an event. The lookups below walk from the save state to the hub and on to one record, and
 * give null at the first missing link. Getters turn that null into 0, and setters return before
 * they store or announce.
 */
#include "hub/StarholdConfig.h"

#include "config/IntExtensions.h"
#include "entities/CindralLibrary.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightXP.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Cindral::Hub {

namespace {

Saves::SaveDataStarhold* CurrentHub()
{
    // The pointer is borrowed from the save state, so look it up again for each call instead of
    // keeping it.
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

Saves::SaveDataStarholdResources* CurrentResources()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub ? hub->resources.get() : nullptr;
}

Saves::SaveDataStarholdStory* CurrentStory()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub ? hub->story.get() : nullptr;
}

} // namespace

int StarholdConfig::ResourceDataOwned()
{
    const Saves::SaveDataStarholdResources* resources = CurrentResources();
    return resources ? resources->data : 0;
}

void StarholdConfig::ResourceDataOwned(int amount)
{
    Saves::SaveDataStarholdResources* resources = CurrentResources();
    if (!resources) return;
    resources->data = std::max(amount, 0);
    // Given -5, the record holds 0 while listeners get -5; a later ForceRefresh sends them the 0.
    OnResourceDataValueChanged.Invoke(amount);
}

bool StarholdConfig::CanLevelUp(const ForgewrightData& forgewright)
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const ForgewrightXP* prices = library ? library->forgewrightXpConfig.get() : nullptr;
    if (!prices) return false;
    // Owning exactly the price is enough.
    return ResourceDataOwned() >= prices->GetXPForNextLevel(forgewright.level);
}

void StarholdConfig::PreviewResourceDataOwned(int amount)
{
    OnResourceDataValueChanged.Invoke(amount);
}

int StarholdConfig::OverallVexilCountdown()
{
    const Saves::SaveDataStarholdStory* story = CurrentStory();
    return story ? story->OverallVexilCountdown() : 0;
}

void StarholdConfig::OverallVexilCountdown(int value)
{
    Saves::SaveDataStarholdStory* story = CurrentStory();
    if (!story) return;
    story->OverallVexilCountdown(value);
    // Reads the countdown back instead of sending `value`, since the record may have bounded it.
    OnCountdownValueChanged.Invoke(static_cast<float>(story->OverallVexilCountdown()));
}

void StarholdConfig::AddOverallVexilCountdown(int amount)
{
    Saves::SaveDataStarholdStory* story = CurrentStory();
    if (!story) return;
    // An amount of 1 adds 3 to the previewed countdown and 1 to the real one; an amount of 5 adds
    // 5 to both. The preview is stored first because the next call raises the event, and a
    // listener reading both must find both updated.
    story->VirtualOverallVexilCountdown(Boot::IntExtensions::SaturatedAdd(story->VirtualOverallVexilCountdown(), std::max(amount, 3)));
    OverallVexilCountdown(Boot::IntExtensions::SaturatedAdd(story->OverallVexilCountdown(), amount));
}

void StarholdConfig::ForceRefresh()
{
    // Without a hub the getters would answer 0, and listeners would take that for a real value.
    if (!CurrentHub()) return;
    if (OnCountdownValueChanged.Count() > 0) OnCountdownValueChanged.Invoke(static_cast<float>(OverallVexilCountdown()));
    if (OnResourceDataValueChanged.Count() > 0) OnResourceDataValueChanged.Invoke(ResourceDataOwned());
}

} // namespace Cindral::Hub
