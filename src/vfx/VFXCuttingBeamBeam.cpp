/*
 * Narrows a drawn line to nothing once the beam has ended. Awake stores the renderer's authored
 * widths, End starts a tween on the multiplier, and each tween step rescales both widths from the
 * stored values, so steps do not compound. The tween reaches the beam through a handle and is
 * killed on destruction.
 */
#include "vfx/VFXCuttingBeamBeam.h"

#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Dungeon::Effects {

void VFXCuttingBeamBeam::Awake()
{
    VFXStretchedBeam::Awake();
    if (auto* renderer = GetGameObject()->GetComponent<Brasswick::Engine::LineRenderer>()) {
        line = renderer;
        startWidth = renderer->startWidth;
        endWidth = renderer->endWidth;
    } else {
        Brasswick::Engine::Log::Warning("[VFXCuttingBeamBeam] '" + GetGameObject()->Name() +
                                        "': no line renderer on the beam's object; it ends without narrowing");
    }
}

void VFXCuttingBeamBeam::End()
{
    // Taken before the base end, so the test after it can tell whether this object still exists
    // before a member is read.
    const Brasswick::Engine::ObjectRef<VFXCuttingBeamBeam> self(this);
    VFXStretchedBeam::End();
    if (!self || !line) return;
    // A repeated end replaces the running tween, so two never write the widths together.
    if (narrow) narrow->Kill();
    narrow = Brasswick::Engine::Tweens::To<float>(
        [self] { return self ? self->widthMultiplier : 0.0f; },
        [self](const float& value) {
            if (VFXCuttingBeamBeam* beam = self.Get()) beam->SetWidthMultiplier(value);
        },
        0.0f, NARROW_TIME);
}

void VFXCuttingBeamBeam::SetWidthMultiplier(float value)
{
    widthMultiplier = value;
    if (Brasswick::Engine::LineRenderer* renderer = line.Get()) {
        // At 0.5, an authored width of 0.4 becomes 0.2.
        renderer->startWidth = startWidth * value;
        renderer->endWidth = endWidth * value;
    }
}

void VFXCuttingBeamBeam::OnDestroy()
{
    if (narrow) narrow->Kill();
    VFXStretchedBeam::OnDestroy();
}

} // namespace Cindral::Dungeon::Effects
