#include "ui/mission/UIPostFX.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/core/Application.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Application;

void UIPostFX::Play(std::shared_ptr<Brasswick::Engine::Material> shown, float duration)
{
    RemovePass();
    material.reset();
    // A hidden effect draws nothing, and would have no update to end its pass.
    if (!shown || !IsActiveAndEnabled()) return;
    material = std::move(shown);
    endsAt = Brasswick::Engine::Time::TimeSinceStartup() + duration;
    if (Application* app = Application::Current()) passId = app->Render().AddFullScreenPass("UIPostFX", material);
}

void UIPostFX::Stop()
{
    RemovePass();
    material.reset();
}

bool UIPostFX::IsPlaying() const
{
    return material && Brasswick::Engine::Time::TimeSinceStartup() < endsAt;
}

void UIPostFX::Update()
{
    if (material && !IsPlaying()) Stop();
}

void UIPostFX::OnDisable() { Stop(); }

void UIPostFX::OnDestroy() { Stop(); }

void UIPostFX::RemovePass()
{
    if (passId < 0) return;
    if (Application* app = Application::Current()) app->Render().RemoveFullScreenPass(passId);
    passId = -1;
}

} // namespace Cindral::Dungeon::UI
