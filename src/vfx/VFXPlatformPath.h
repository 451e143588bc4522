#pragma once

#include "platform/scene/ObjectRef.h"
#include "vfx/VFX.h"

#include <string>

namespace Brasswick::Engine {
class LineRenderer;
}

namespace Cindral::Dungeon::Effects {

// One segment of a flying platform's next route, drawn with a two-point line renderer: it
// stands at the later point of the segment (the line's first point), faces the earlier one
// (its target, the line's second point), and is faded in and out on demand through its
// materials' "_fade". Content field "lineRenderer": the path below the effect to the object
// holding the line renderer; without one the effect leaves every line alone.
class VFXPlatformPath : public VFX {
public:
    void SetPosition(glm::vec3 position, glm::vec3 direction, bool worldSpace) override;
    VFXPlatformPath& SetTarget(glm::vec3 point);
    glm::vec3 GetTarget() const { return target; }
    // Sets the duration and autoDestroy.
    VFXPlatformPath& SetDuration(float seconds);
    // The base play; the segment stays unseen until shown.
    using VFX::Play;
    void Play() override;
    // Running fades killed, then faded in from 0.
    void Show();
    // Running fades killed, then faded out from where it stands.
    void Hide();
    void End() override;

    Brasswick::Engine::LineRenderer* GetLineRenderer() const { return lineRenderer.Get(); }
    // The first material's "_fade"; 0 without a line.
    float GetFade() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string lineRendererPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer> lineRenderer;
    glm::vec3 target{0.0f};
    bool finalEndScheduled = false;
};

} // namespace Cindral::Dungeon::Effects
