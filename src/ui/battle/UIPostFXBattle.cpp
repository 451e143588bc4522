#include "ui/battle/UIPostFXBattle.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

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
    duration = seconds;
    elapsed = 0.0f;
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
    if (!material) return;
    elapsed += Brasswick::Engine::Time::DeltaTime();
    ApplyFade();
    // The last value stays drawn while the component is on: the step disables it.
}

void UIPostFXBattle::ApplyFade()
{
    const float progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    material->SetFloat(kFade, reverse ? 1.0f - progress : progress);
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
