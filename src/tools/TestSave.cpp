/*
 * Brings a scene that was opened directly to the point where a new game can start, in a routine
 * launched from Start.
 */
#include "tools/TestSave.h"

#include "config/SceneConfig.h"
#include "platform/core/Application.h"
#include "platform/routines/WaitForNextFrame.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/SceneManager.h"
#include "saves/GameNewSaveState.h"
#include "saves/SaveManager.h"

namespace Cindral::Tools {

Saves::SaveState* TestSave::save() const
{
    return Saves::SaveManager::Get();
}

Brasswick::Engine::Routine TestSave::Begin()
{
    if (auto* app = Brasswick::Engine::Application::Current()) {
        Brasswick::Engine::SceneManager& scenes = app->Scenes();
        for (const std::string& name : {std::string(kConfigScene), Boot::SceneConfig::CONFIG_UI_SCENE_NAME()}) {
            // Additive keeps the test scene open, and the check keeps a scene that is already
            // there from being loaded twice.
            if (!scenes.IsLoaded(name)) scenes.LoadScene(name, Brasswick::Engine::LoadSceneMode::Additive);
        }
    }
    // Gives the scenes requested above a frame to come up before the new game begins.
    Brasswick::Engine::WaitForNextFrame nextFrame;
    co_yield nextFrame;
    Boot::GameNewSaveState::NewGame(Boot::GameNewSaveState::Data::Default());
}

} // namespace Cindral::Tools
