#pragma once

#include "platform/scene/ObjectRef.h"
#include "vfx/VFXStretchedBeam.h"

#include <memory>

namespace Brasswick::Engine {
class LineRenderer;
class Tween;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Effects {

// The cutting beam: a line drawn by the line renderer on its object, stretched along X over
// the authored mesh length of 4.342, standing still (it never travels). It ends after its
// `duration`; then its line narrows to nothing over 0.1 s. A beam without a line renderer
// warns once and ends without narrowing.
class VFXCuttingBeamBeam : public VFXStretchedBeam {
public:
    static constexpr float MESH_LENGTH = 4.342f;
    static constexpr float NARROW_TIME = 0.1f;

    VFXCuttingBeamBeam() : VFXStretchedBeam(0, MESH_LENGTH) {}

    void End() override;
    // 1 as authored, 0 once narrowed; scales both widths of the line.
    float GetWidthMultiplier() const { return widthMultiplier; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetWidthMultiplier(float value);

    Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer> line;
    float startWidth = 0.0f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    std::shared_ptr<Brasswick::Engine::Tween> narrow;
};

} // namespace Cindral::Dungeon::Effects
