#include "ui/mission/UIPostFX.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Application;

void UIPostFX::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    alwaysActive = fields.GetBool("alwaysActive", alwaysActive);
}

void UIPostFX::Initialize()
{
    SetEnabled(false);
    GetGameObject()->SetActive(true);
}

void UIPostFX::Play(const std::shared_ptr<Brasswick::Engine::Material>& shown, float seconds)
{
    SetEnabled(true);
    RemovePass();
    // Each play works on its own copy: two plays never share parameter values.
    material = shown ? shown->Copy() : nullptr;
    playedFrom = shown;
    currentDuration = seconds;
    duration = seconds;
    if (material && IsActiveAndEnabled()) AddPass();
}

bool UIPostFX::IsPlaying() const { return material && IsActiveAndEnabled(); }

void UIPostFX::OnEnable() { AddPass(); }

void UIPostFX::Update()
{
    if (currentDuration > 0.0f && duration > 0.0f) {
        currentDuration -= Brasswick::Engine::Time::DeltaTime() / duration;
    } else {
        SetEnabled(false);
    }
}

void UIPostFX::LateUpdate()
{
    if (!material) {
        RemovePass();
        return;
    }
    AddPass();
    if (alwaysActive) return;
    material->SetFloat(kGlobalTime, currentDuration);
    material->SetFloat(kFade, duration > 0.0f ? currentDuration * (1.0f / duration) : 0.0f);
    if (currentDuration <= 0.0f) DropMaterial();
}

void UIPostFX::OnDisable()
{
    if (material) material->SetFloat(kGlobalTime, 0.0f);
    // A disabled effect processes nothing: the picture goes through unchanged.
    RemovePass();
}

void UIPostFX::OnDestroy() { DropMaterial(); }

void UIPostFX::DropMaterial()
{
    RemovePass();
    material.reset();
}

void UIPostFX::AddPass()
{
    if (passId >= 0 || !material) return;
    if (Application* app = Application::Current()) passId = app->Render().AddFullScreenPass("UIPostFX", material);
}

void UIPostFX::RemovePass()
{
    if (passId < 0) return;
    if (Application* app = Application::Current()) app->Render().RemoveFullScreenPass(passId);
    passId = -1;
}

} // namespace Cindral::Dungeon::UI
