#pragma once

#include "framework/rendering/occluders/OccludeRenderable.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <utility>
#include <vector>

namespace Brasswick::Rendering {

// The life Occluder and OccludedObject share: entries built at start and registered with
// every occluder effect; registered again when enabled or when a renderer on the component's
// own object becomes visible to some camera; withdrawn when disabled, destroyed, or when that
// renderer is seen by no camera any more.
class OcclusionRegistrant : public Engine::Component {
public:
    std::vector<OccludeRenderable> occludeRenderables;

    // Rebuilds `occludeRenderables` from the renderers under the object.
    virtual void RefreshRenderers() = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<Engine::ObjectRef<Engine::Renderer>, int>> visibilityListeners;
};

} // namespace Brasswick::Rendering
