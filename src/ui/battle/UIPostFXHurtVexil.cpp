#include "ui/battle/UIPostFXHurtVexil.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Application;

void UIPostFXHurtVexil::Initialize()
{
    SetEnabled(false);
    GetGameObject()->SetActive(true);
}

void UIPostFXHurtVexil::Play(const std::shared_ptr<Brasswick::Engine::Material>& shown, float seconds)
{
    SetEnabled(true);
    RemovePass();
    material = shown ? shown->Copy() : nullptr;
    elapsed = 0.0f;
    duration = seconds;
    if (!material) return;
    material->SetFloat(kSlider, 0.0f);
    if (IsActiveAndEnabled()) {
        if (Application* app = Application::Current()) passId = app->Render().AddFullScreenPass("UIPostFXHurtVexil", material);
    }
}

void UIPostFXHurtVexil::Update()
{
    if (elapsed >= duration) {
        SetEnabled(false);
        return;
    }
    elapsed += Brasswick::Engine::Time::DeltaTime();
    if (material && duration > 0.0f) {
        const float t = std::fmin(elapsed / duration, 1.0f);
        material->SetFloat(kSlider, 2.0f * (0.5f - std::fabs(t - 0.5f)));
    }
}

void UIPostFXHurtVexil::OnDisable()
{
    if (material) material->SetFloat(kSlider, 0.0f);
    RemovePass();
    material.reset();
}

void UIPostFXHurtVexil::OnDestroy()
{
    RemovePass();
    material.reset();
}

void UIPostFXHurtVexil::RemovePass()
{
    if (passId < 0) return;
    if (Application* app = Application::Current()) app->Render().RemoveFullScreenPass(passId);
    passId = -1;
}

} // namespace Cindral::Dungeon::UI
