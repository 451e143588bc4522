/*
 * Switches the marker's object on or off: Initialize derives the state from the save, taking a
 * missing save state, hub record or story as not ended, while Show and Hide set it directly
 * without consulting the save.
 */
#include "hub/UIStarholdForgewrightMission.h"

#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

void UIStarholdForgewrightMission::Initialize()
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarhold* hub = state ? state->dataStarhold.get() : nullptr;
    GetGameObject()->SetActive(hub && hub->story && hub->story->IsBackFromTutorialEnded());
}

void UIStarholdForgewrightMission::Show()
{
    GetGameObject()->SetActive(true);
}

void UIStarholdForgewrightMission::Hide()
{
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Hub
