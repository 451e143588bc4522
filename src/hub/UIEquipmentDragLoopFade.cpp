/*
 * Lets a sound loop outlast the object that started it. The static entry moves the loop onto a new
 * object in the active scene, whose per-frame update counts the remaining time down, frees the
 * loop and destroys the object.
 */
#include "hub/UIEquipmentDragLoopFade.h"

#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Cindral::Hub {

UIEquipmentDragLoopFade::UIEquipmentDragLoopFade() = default;
UIEquipmentDragLoopFade::~UIEquipmentDragLoopFade() = default;

void UIEquipmentDragLoopFade::Keep(std::unique_ptr<Brasswick::Sound::FmodEventInstance> loop, float seconds)
{
    if (!loop) return;
    auto* app = Brasswick::Engine::Application::Current();
    Brasswick::Engine::Scene* scene = app ? app->Scenes().GetActiveScene() : nullptr;
    // With no scene there is nothing to hold a keeper, so the loop stops with no fade and is freed
    // when the parameter goes out of scope.
    if (!scene) {
        loop->Stop(0.0f);
        return;
    }
    auto* keeper = scene->CreateGameObject("DragLoopFade")->AddComponent<UIEquipmentDragLoopFade>();
    loop->Stop(seconds);
    keeper->loop = std::move(loop);
    // A frame beyond the fade, so its last step lands before the keeper lets go.
    keeper->left = seconds + 0.1f;
}

void UIEquipmentDragLoopFade::Update()
{
    left -= Brasswick::Engine::Time::DeltaTime();
    if (left > 0.0f) return;
    loop.reset();
    Brasswick::Engine::GameObject::Destroy(GetGameObject());
}

} // namespace Cindral::Hub
