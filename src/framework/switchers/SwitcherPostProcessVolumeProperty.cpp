/*
 * Reads a volume's replacement profile from content and, on Apply, puts it in place of the one the
 * volume shares.
 */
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
    // Absent and null differ: without the field the present profile stays, while null clears it,
    // so Apply then hands the volume an empty profile.
    if (!fields.Has("postProcess")) return;
    const auto& json = fields.Json().at("postProcess");
    if (json.is_null()) {
        postProcess.reset();
        return;
    }
    if (!json.is_object()) fields.Fail("postProcess", "must be null or an object of effect flags");
    const Engine::FieldReader profile(json, "switcher profile 'postProcess'");
    postProcess = Engine::PostProcessVolume::ReadProfile(profile);
}

} // namespace Brasswick::Switchers
