#include "ui/battle/UIPostFXBattle.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Application;

void UIPostFXBattle::Initialize()
{
    GetGameObject()->SetActive(true);
}

void UIPostFXBattle::Play(const std::shared_ptr<Brasswick::Engine::Material>& shown, float seconds, bool reversed)
{
    RemovePass();
    material = shown ? shown->Copy() : nullptr;
    currentDuration = seconds;
    duration = seconds;
    reverse = reversed;
    if (!material) return;
    ApplyFade();
    if (IsActiveAndEnabled()) AddPass();
}

void UIPostFXBattle::OnEnable()
{
    if (material) AddPass();
}

void UIPostFXBattle::OnDisable() { RemovePass(); }

void UIPostFXBattle::OnDestroy()
{
    RemovePass();
    material.reset();
}

void UIPostFXBattle::Update()
{
    if (currentDuration > 0.0f && duration > 0.0f) currentDuration -= Brasswick::Engine::Time::DeltaTime() / duration;
}

void UIPostFXBattle::LateUpdate()
{
    if (!material) return;
    ApplyFade();
    if (currentDuration <= 0.0f) {
        RemovePass();
        material.reset();
    }
}

void UIPostFXBattle::ApplyFade()
{
    const float fade = duration - currentDuration;
    material->SetFloat(kFade, reverse ? 1.0f - fade : fade);
}

void UIPostFXBattle::AddPass()
{
    if (passId >= 0 || !material) return;
    if (Application* app = Application::Current()) passId = app->Render().AddFullScreenPass("UIPostFXBattle", material);
}

void UIPostFXBattle::RemovePass()
{
    if (passId < 0) return;
    if (Application* app = Application::Current()) app->Render().RemoveFullScreenPass(passId);
    passId = -1;
}

} // namespace Cindral::Dungeon::UI
