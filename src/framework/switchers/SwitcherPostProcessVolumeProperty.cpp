#include "framework/switchers/SwitcherPostProcessVolumeProperty.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Switchers {

void SwitcherPostProcessVolumeProperty::Apply(Engine::PostProcessVolume& volume)
{
    if (volume.HasInstance()) volume.DestroyInstance();
    volume.sharedProfile = postProcess;
}

void SwitcherPostProcessVolumeProperty::LoadFields(const Engine::FieldReader& fields)
{
    SwitcherProperty::LoadFields(fields);
    if (!fields.Has("postProcess")) return;
    const auto& json = fields.Json().at("postProcess");
    if (json.is_null()) {
        postProcess.reset();
        return;
    }
    if (!json.is_object()) fields.Fail("postProcess", "must be null or an object of effect flags");
    const Engine::FieldReader profile(json, "switcher profile 'postProcess'");
    auto made = std::make_shared<Engine::PostProcessProfile>();
    made->ambientOcclusion = profile.GetBool("ambientOcclusion", false);
    made->bloom = profile.GetBool("bloom", false);
    made->motionBlur = profile.GetBool("motionBlur", false);
    made->screenSpaceReflections = profile.GetBool("screenSpaceReflections", false);
    made->chromaticAberration = profile.GetBool("chromaticAberration", false);
    made->depthOfField.enabled = profile.GetBool("depthOfField", false);
    postProcess = std::move(made);
}

} // namespace Brasswick::Switchers
