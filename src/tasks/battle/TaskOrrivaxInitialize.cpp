/*
 * Switches motion blur off in the profile of the camera's global volume, and changes nothing
 * without a camera, a volume or a blur.
 */
#include "tasks/battle/TaskOrrivaxInitialize.h"

#include "framework/camera/CameraContainer.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskOrrivaxInitialize::Execute()
{
    Brasswick::Camera::CameraContainer* camera = BattleManager::ContainerCamera();
    Brasswick::Engine::PostProcessVolume* volume = camera ? camera->GetGlobalPostProcessVolume() : nullptr;
    // Profile() is asked for only past this test, so a volume with nothing to change is left
    // untouched.
    if (!volume || !volume->Current().hasMotionBlur) co_return;
    Brasswick::Engine::PostProcessProfile& profile = volume->Profile();
    profile.hasMotionBlur = false;
    profile.motionBlur = false;
}

} // namespace Cindral::Dungeon::Battle::Tasks
