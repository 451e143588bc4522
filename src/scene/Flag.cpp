/*
 * Gives a flag's material a random shader offset once, at start.
 */
#include "scene/Flag.h"

#include "platform/core/PresentationRandom.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void Flag::Start()
{
    auto* renderer = GetGameObject()->GetComponent<Brasswick::Engine::Renderer>();
    // Both the renderer and its material are needed; without either, matdrapeau stays null and no
    // offset is set.
    if (!renderer || !renderer->GetMaterial()) {
        DecorationFields::WarnMissing(*GetGameObject(), "Flag", "renderer with a material");
        return;
    }
    matdrapeau = renderer->GetMaterial();
    matdrapeau->SetFloat("_random", Brasswick::Engine::PresentationRandom::Range(-0.03f, 0.03f));
}

} // namespace Cindral::Scene
