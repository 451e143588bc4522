/*
 * Keeps one component's entries in step with the occluder effects. Start builds and adds them;
 * later events add or withdraw the whole list, and overlapping adds change nothing because Add
 * skips entries already present.
 */
#include "framework/rendering/occluders/OcclusionRegistrant.h"

#include "framework/rendering/occluders/OccluderEffect.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void OcclusionRegistrant::Awake()
{
    for (Engine::Renderer* renderer : GetGameObject()->GetComponents<Engine::Renderer>()) {
        // The lambda reads the member list when it is called, so it sends what RefreshRenderers
        // built last. It holds `this`, which is why OnDestroy must unhook it.
        const int id = renderer->AddVisibilityListener([this](bool visible) {
            if (visible) OccluderEffect::Add(&occludeRenderables);
            else OccluderEffect::Remove(&occludeRenderables);
        });
        visibilityListeners.emplace_back(renderer, id);
    }
}

void OcclusionRegistrant::Start()
{
    RefreshRenderers();
    OccluderEffect::Add(&occludeRenderables);
}

// Before the start there are no entries yet, so the first enabling registers nothing.
void OcclusionRegistrant::OnEnable() { OccluderEffect::Add(&occludeRenderables); }

void OcclusionRegistrant::OnDisable() { OccluderEffect::Remove(&occludeRenderables); }

void OcclusionRegistrant::OnDestroy()
{
    OccluderEffect::Remove(&occludeRenderables);
    for (auto& [renderer, id] : visibilityListeners) {
        // A renderer that was destroyed first has nothing left to unhook.
        if (Engine::Renderer* live = renderer.Get()) live->RemoveVisibilityListener(id);
    }
    visibilityListeners.clear();
}

} // namespace Brasswick::Rendering
