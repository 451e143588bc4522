#include "ui/battle/UIPostFXHurtVexil.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Application;

void UIPostFXHurtVexil::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    alwaysActive = fields.GetBool("alwaysActive", alwaysActive);
}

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
    if (!alwaysActive) material->SetFloat(kSlider, 0.0f);
    if (IsActiveAndEnabled()) AddPass();
}

void UIPostFXHurtVexil::OnEnable() { AddPass(); }

void UIPostFXHurtVexil::Update()
{
    if (elapsed < duration) {
        elapsed += Brasswick::Engine::Time::DeltaTime();
    } else {
        SetEnabled(false);
    }
}

void UIPostFXHurtVexil::LateUpdate()
{
    if (!material) return;
    AddPass();
    if (alwaysActive) return;
    const float t = duration > 0.0f ? std::fmin(elapsed / duration, 1.0f) : 1.0f;
    material->SetFloat(kSlider, 2.0f * (0.5f - std::fabs(t - 0.5f)));
    material->SetFloat(kFade, t);
    if (elapsed >= duration) {
        RemovePass();
        material.reset();
    }
}

void UIPostFXHurtVexil::OnDisable()
{
    if (material) material->SetFloat(kSlider, 0.0f);
    // A disabled pass processes nothing: the picture goes through unchanged.
    RemovePass();
}

void UIPostFXHurtVexil::OnDestroy()
{
    RemovePass();
    material.reset();
}

void UIPostFXHurtVexil::AddPass()
{
    if (passId >= 0 || !material) return;
    if (Application* app = Application::Current()) passId = app->Render().AddFullScreenPass("UIPostFXHurtVexil", material);
}

void UIPostFXHurtVexil::RemovePass()
{
    if (passId < 0) return;
    if (Application* app = Application::Current()) app->Render().RemoveFullScreenPass(passId);
    passId = -1;
}

} // namespace Cindral::Dungeon::UI
