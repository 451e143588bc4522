/*
 * Overwrites the enabled flags across a whole object tree without remembering earlier values.
 */
#include "ui/buttons/UiButtonVisibility.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Cindral::Dungeon::UI {

void UiButtonVisibility::SetGraphicsAndRenderers(Brasswick::Engine::GameObject& root, bool on)
{
    // Passing true takes in inactive children, which would otherwise come back later with a stale
    // flag.
    for (auto* graphic : root.GetComponentsInChildren<Brasswick::Engine::Graphic>(true)) graphic->SetEnabled(on);
    for (auto* renderer : root.GetComponentsInChildren<Brasswick::Engine::Renderer>(true)) renderer->SetEnabled(on);
}

} // namespace Cindral::Dungeon::UI
