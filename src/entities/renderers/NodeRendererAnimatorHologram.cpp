/*
 * Resolves a controller name from content into a loaded controller, through the current
 * application's animation system.
 */
#include "entities/renderers/NodeRendererAnimatorHologram.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Entities {

void NodeRendererAnimatorHologram::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    const std::string name = fields.GetString("animatorController", {});
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // Without a name or a current application the pointer is left alone, which means null on a new
    // part.
    if (!name.empty() && app) animatorController = app->Animation().LoadController(name);
}

} // namespace Cindral::Dungeon::Entities
