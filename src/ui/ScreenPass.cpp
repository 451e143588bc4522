/*
 * Registers one full-screen pass with the renderer and remembers its id, where a negative id means
 * none is held.
 */
#include "ui/ScreenPass.h"

#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::Application;

void ScreenPass::Add(const std::shared_ptr<Brasswick::Engine::Material>& material)
{
    if (id >= 0 || !material) return;
    // Without an application the id stays negative, so a later Add can try again.
    if (Application* app = Application::Current()) id = app->Render().AddFullScreenPass(owner, material);
}

void ScreenPass::Remove()
{
    if (id < 0) return;
    if (Application* app = Application::Current()) app->Render().RemoveFullScreenPass(id);
    id = -1;
}

} // namespace Cindral::Dungeon::UI
