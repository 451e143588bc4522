/*
 * Copies one number from the component to the material each frame, so a change to the field shows
 * at the next update.
 */
#include "tools/TestProp.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Tools {

void TestProp::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    lumivellSlider = fields.GetFloat("lumivellSlider", lumivellSlider);
}

void TestProp::Update()
{
    auto* renderer = GetGameObject()->GetComponent<Brasswick::Engine::MeshRenderer>();
    const auto material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) {
        // Logged once per component, as `warned` is not reset. The lookup still runs each frame,
        // so a material that appears later is picked up.
        if (!warned) Brasswick::Engine::Log::Warning("TestProp on '" + GetGameObject()->Name() + "': no mesh renderer with a material");
        warned = true;
        return;
    }
    material->SetFloat("Lumivellslider", lumivellSlider);
}

} // namespace Cindral::Tools
