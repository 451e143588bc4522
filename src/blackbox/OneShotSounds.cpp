/*
 * Checks what a one-shot sound needs before it is played: a main camera to attach it to, or a time
 * manager to delay it. What is absent is reported as a warning.
 */
#include "blackbox/OneShotSounds.h"

#include "blackbox/StepWarnings.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Blackbox::Steps {

void OneShotSounds::PlayOnMainCamera(std::string_view path)
{
    // An empty path is dropped before the camera lookup, so it leaves no warning even without a
    // camera.
    if (path.empty()) return;
    Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
    if (!camera) {
        Brasswick::Engine::Log::Warning("[OneShotSounds] no main camera: \"" + std::string(path) + "\" is not played");
        return;
    }
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(camera->GetGameObject(), path);
}

bool OneShotSounds::HasTimeManager(const Step& step)
{
    if (Brasswick::Utils::TimeManager::instance) return true;
    StepWarnings::Missing(step, "time manager");
    return false;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
