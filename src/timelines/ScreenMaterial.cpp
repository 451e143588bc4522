/*
 * Looks up a shared material in the renderer's content of the current application; the lookup is
 * made on each call and nothing is kept here.
 */
#include "timelines/ScreenMaterial.h"

#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"

namespace Cindral::Dungeon::Timelines {

std::shared_ptr<Brasswick::Engine::Material> ScreenMaterial(std::string_view name)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // Both checks come before the load, so an empty name never reaches the content and app is not
    // dereferenced when null.
    if (name.empty() || !app) return nullptr;
    return app->Render().Content().LoadMaterial(name);
}

} // namespace Cindral::Dungeon::Timelines
