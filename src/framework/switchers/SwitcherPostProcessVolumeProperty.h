#pragma once

#include "framework/switchers/SwitcherProperty.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"

#include <memory>

namespace Brasswick::Switchers {

// Overrides for a post-processing volume: its profile (null: none).
// Content field besides `remove`: postProcess (null, or the profile's effect flags as a
// volume reads them: ambientOcclusion, bloom, motionBlur, screenSpaceReflections,
// chromaticAberration, depthOfField).
class SwitcherPostProcessVolumeProperty : public SwitcherProperty<Engine::PostProcessVolume> {
public:
    std::shared_ptr<Engine::PostProcessProfile> postProcess;

    using SwitcherProperty::Apply;
    // Drops the volume's own profile copy, if it has one, then gives it `postProcess`.
    void Apply(Engine::PostProcessVolume& volume) override;
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::Switchers
