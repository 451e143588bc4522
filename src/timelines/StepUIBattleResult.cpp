/*
 * Holds a result screen for a fixed time, with a camera of the step's own. CreateCamera serves the
 * derived steps, Update counts the time, and End takes camera and screen down. A step dropped
 * early goes through Abandon instead, which does the same cleanup behind its guards.
 */
#include "timelines/StepUIBattleResult.h"

#include "blackbox/BlackboxText.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"

#include <glm/vec3.hpp>

#include <typeinfo>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::GameObject;

// By now the derived part is gone and HidePanel is pure virtual here, so only the camera can be
// dropped; the derived destructor has to call Abandon to hide the screen.
StepUIBattleResult::~StepUIBattleResult() { DropCamera(); }

void StepUIBattleResult::Destroy() { Abandon(); }

void StepUIBattleResult::Abandon()
{
    // A step that never started or has completed has nothing to undo, and `abandoned` lets Destroy
    // and the derived destructor both call this with one cleanup.
    if (!started || completed || abandoned) return;
    abandoned = true;
    DropCamera();
    HidePanel();
}

void StepUIBattleResult::Error(const std::string& message) const
{
    Brasswick::Engine::Log::Error("[" + Blackbox::BlackboxText::TypeName(typeid(*this)) + "] " + message);
}

void StepUIBattleResult::CreateCamera(const std::string& path, const char* field)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (path.empty() || !app) {
        Error(std::string("UIDungeonLibrary field '") + field + "' is not set; the result plays without its camera");
        return;
    }
    const Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
    // A null view is treated like a view without a main camera, so both end in the one error
    // below.
    Brasswick::Engine::Camera* main = view ? view->MainCamera() : nullptr;
    if (!main) {
        Error(std::string("no battle main camera for the template of UIDungeonLibrary field '") + field +
              "'; the result plays without its camera");
        return;
    }
    std::string error;
    GameObject* made = app->Scenes().Instantiate(path, main->GetGameObject(), &error);
    if (!made) {
        Error(std::string("the template \"") + path + "\" of UIDungeonLibrary field '" + field + "' cannot be made: " + error +
              "; the result plays without its camera");
        return;
    }
    // Puts the camera exactly on its parent, whatever position the template had; only the position
    // is reset.
    made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    gameOverCamera = made;
}

bool StepUIBattleResult::Update(float deltaTime)
{
    // With the screen missing there is nothing to hold, so the base decides the end and the timer
    // stays where it is.
    if (IsMissing()) return StepUIElement::Update(deltaTime);
    elapsedTime += deltaTime;
    // Ends on the first frame at or past DURATION: 2.99 s plus a frame of 0.02 s gives 3.01, which
    // is done.
    return elapsedTime >= DURATION;
}

void StepUIBattleResult::End()
{
    DropCamera();
    HidePanel();
}

void StepUIBattleResult::DropCamera()
{
    // The reference gives null if the camera was already destroyed elsewhere. The Reset leaves
    // nothing for a second call, as when the destructor follows End.
    if (GameObject* camera = gameOverCamera.Get()) GameObject::Destroy(camera);
    gameOverCamera.Reset();
}

} // namespace Cindral::Dungeon::Timelines
