/*
 * Connects the task manager's callbacks to the mission's input, console, camera, sound and
 * interface code. The class keeps no fields: the callbacks work on static managers, on library
 * instances that may be absent, or on the task passed in. What waking adds to the console is
 * removed again on stopping. Ending has two stages, first fading sounds and removing commands,
 * then emptying the shared lists.
 */
#include "tasks/mission/BlackboxMissionHooks.h"

#include "blackbox/BlackboxManager.h"
#include "entities/INodeExtension.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/input/InputManager.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/ScreenSpaceLineRenderer.h"
#include "framework/sound/FmodConfig.h"
#include "grid/FOVManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/render/Camera.h"
#include "tasks/battle/TaskCameraControl.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskExploInitialize.h"
#include "tasks/mission/BlackboxManagerDebug.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUIPostFXShow.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputProviderComputer.h"

namespace Cindral::Dungeon::Mission {

void BlackboxMissionHooks::Install()
{
    // The manager receives shared ownership, so nothing here has to keep the new object alive.
    Blackbox::BlackboxManager::SetMissionHooks(std::make_shared<BlackboxMissionHooks>());
}

void BlackboxMissionHooks::SetUpInput(Brasswick::Input::IInputTickable& source)
{
    // The tick source is handed over by address and stays the caller's, while the configuration
    // and the provider are created here and shared with the input manager.
    Brasswick::Input::InputManager::Initialize(&source, std::make_shared<UI::InputConfigCindral>(),
                                               std::make_shared<UI::InputProviderComputer>());
}

void BlackboxMissionHooks::OnAwake()
{
    // Paired with RemoveCommands in OnStopping.
    Blackbox::BlackboxManagerDebug::AddCommands();
    Entities::INodeExtension::Cache();
}

std::shared_ptr<Blackbox::Tasks::ITask> BlackboxMissionHooks::OnConfigurationLoaded()
{
    // Without a 3D view the line camera is left as it was, and the exploration's first task is
    // still returned.
    if (const Brasswick::Rendering::Engine3D* view = Exploration::DungeonManager::engine3D.Get()) {
        Brasswick::Rendering::ScreenSpaceLineRenderer::SetLineCamera(view->LineCamera());
    }
    return std::make_shared<Exploration::Tasks::TaskExploInitialize>();
}

std::shared_ptr<Battle::Tasks::TaskCameraControl>
BlackboxMissionHooks::MakeCameraTask(Brasswick::Camera::CameraContainer* camera)
{
    return std::make_shared<Battle::Tasks::TaskCameraControl>(camera);
}

void BlackboxMissionHooks::SetCameraActive(Battle::Tasks::TaskCameraControl& task, bool active)
{
    if (active) {
        task.Activate();
    } else {
        task.Deactivate();
    }
}

void BlackboxMissionHooks::SetCameraMove(Battle::Tasks::TaskCameraControl& task, bool active)
{
    task.SetActiveMove(active);
}

std::shared_ptr<Blackbox::Steps::IStep> BlackboxMissionHooks::MakeErrorStep()
{
    const Brasswick::Libraries::UIDungeonLibrary* library = Brasswick::Libraries::UIDungeonLibrary::Instance();
    // Without the library there is no material for the flash, so the caller gets null instead of a
    // step and has to allow for it.
    if (!library) {
        return nullptr;
    }
    return std::make_shared<Timelines::StepUIPostFXShow>(library->matPostFXForbidden, 0.5f, true);
}

void BlackboxMissionHooks::OnStopping()
{
    using Brasswick::Sound::SoundLibrary;
    if (SoundLibrary* sounds = SoundLibrary::Instance()) {
        sounds->M_Amb_EnterLumivell.Stop(0.5f);
        // This drops every hold at once, so a holder that releases later finds the count at zero
        // and changes nothing.
        sounds->ReleaseAllLumivellSnapshot(0.5f);
        sounds->sfxChangeAwakeningLevel.Stop(0.5f);
    }
    Brasswick::Sound::FmodConfig::StopMusic(1.0f);
    // The library is looked up again after the music stop, with its own null check. The
    // preparation tracks take no fade from here and use the library's 3 s, not the 1 s given to
    // the ambience.
    if (SoundLibrary* sounds = SoundLibrary::Instance()) {
        sounds->StopAmbiance(1.0f);
        sounds->StopMusicPreparationFight();
    }
    Blackbox::BlackboxManagerDebug::RemoveCommands();
    UI::ControllerManager::ClearControllerTypeChangeEvent();
}

void BlackboxMissionHooks::OnStopped()
{
    // These are static calls: what they empty does not belong to this object and would not go away
    // with it.
    UI::InputEvents::Clean();
    Cindral::Config::Search::Clear();
    // The field of view holds cells of this mission's grids.
    Cindral::FOV::FOVManager<Cindral::Dungeon::Grids::GridNode>::Clear();
}

} // namespace Cindral::Dungeon::Mission
