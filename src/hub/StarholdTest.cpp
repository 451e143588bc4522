/*
 * Brings up enough of the game to run the hub scene alone, then either loads a saved profile or
 * creates a campaign. Test does this in a fixed order: platform, shader colours, game state, save
 * data. GetProfileIds supplies the slots to choose from, and LoadFields reads the choices from the
 * scene.
 */
#include "hub/StarholdTest.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "saves/GameLoadSaveState.h"
#include "saves/GameStateConfig.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

void StarholdTest::Test()
{
    if (platformStarter) {
        platformStarter();
    } else {
        Brasswick::Engine::Log::Warning("[StarholdTest] no platform service to start");
    }
    Boot::GameplayConfig::PublishShaderColors();
    Boot::GameStateConfig::Current(Boot::GameStateConfig::meta);
    if (!newGame) {
        Saves::SaveResult result;
        Boot::GameLoadSaveState::Load(profileIndex, result);
        // A failed load is only logged; no new campaign is started in its place.
        if (result.state == Saves::SaveResult::STATE::FAIL) {
            Brasswick::Engine::Log::Error("[StarholdTest] could not load slot " + std::to_string(profileIndex) + ": " +
                                          result.error);
        }
        return;
    }
    Boot::GameNewSaveState::NewGame(extraSettings);
    // The state is fetched after NewGame so that it is the campaign just made, which the steps
    // below then adjust.
    Saves::SaveState* state = Saves::SaveManager::Get();
    Saves::SaveDataStarhold* hub = state ? state->dataStarhold.get() : nullptr;
    if (!hub) {
        Brasswick::Engine::Log::Error("[StarholdTest] the new campaign has no hub record");
        return;
    }
    if (extraSettings.skipTutorial) hub->SkipTutorial();
    if (Saves::SaveDataStarholdStory* story = hub->story.get()) {
        // Both countdowns get the same starting value; a campaign without a story record skips
        // this.
        story->OverallVexilCountdown(startVexilCooldown);
        story->VirtualOverallVexilCountdown(startVexilCooldown);
    }
}

std::vector<StarholdTest::ProfileId> StarholdTest::GetProfileIds()
{
    // The list is refreshed first so that it reflects the saves as they are now.
    Saves::SaveManager::RefreshSaveStates();
    std::vector<ProfileId> ids;
    for (const auto& state : Saves::SaveManager::GetAllSaveStates()) {
        // Saves in another state are left out, because this scene can only resume one that stands
        // in the hub.
        if (state && state->IsState(Saves::SaveState::Data::STATE::STARHOLD)) {
            ids.push_back({state->GetEditorName(), state->data.index});
        }
    }
    // Asking for the list can change the setting: with nothing to load, Test will start a new
    // campaign. A list with entries never turns newGame back off.
    if (ids.empty()) newGame = true;
    return ids;
}

void StarholdTest::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The current value is passed as the fallback for each field.
    newGame = fields.GetBool("newGame", newGame);
    startVexilCooldown = fields.GetInt("startVexilCooldown", startVexilCooldown);
    profileIndex = fields.GetInt("profileIndex", profileIndex);
    if (auto settings = fields.Nested("extraSettings")) {
        extraSettings.skipTutorial = settings->GetBool("skipTutorial", extraSettings.skipTutorial);
    }
}

} // namespace Cindral::Hub
