/*
 * Copies the layer's antialiasing mode onto the camera beside it, through a pre-render listener
 * held from OnEnable to OnDisable. The listener reads the mode each time it runs, so a change made
 * while enabled shows at the next render.
 */
#include "platform/render/PostProcessLayer.h"

#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Engine {

void PostProcessLayer::OnEnable()
{
    camera = GetGameObject()->GetComponent<Camera>();
    if (!camera) return;
    listener = camera->AddPreRenderListener([this] { camera->antialiasingMode = static_cast<int>(antialiasingMode); });
}

void PostProcessLayer::OnDisable()
{
    // The camera may be gone already; a live one loses the listener and goes back to mode 0.
    if (Camera* live = camera.Get()) {
        live->RemoveRenderListener(listener);
        live->antialiasingMode = 0;
    }
    camera.Reset();
    listener = 0;
}

void PostProcessLayer::LoadFields(const FieldReader& fields)
{
    const int mode = fields.GetInt("antialiasing", static_cast<int>(antialiasingMode));
    if (mode < 0 || mode > 3) fields.Fail("antialiasing", "must be 0 (none) to 3 (temporal)");
    antialiasingMode = static_cast<Antialiasing>(mode);
}

} // namespace Brasswick::Engine
