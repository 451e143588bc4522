/*
 * Keeps the list of enabled volumes and decides which profile each one reads: its own copy, else
 * the shared one, else a default with the effects off.
 */
#include "platform/render/PostProcessVolume.h"

#include "platform/scene/FieldReader.h"

#include <algorithm>

namespace Brasswick::Engine {

PostProcessProfile& PostProcessVolume::Profile()
{
    // Copied on the first call, so edits made through the result do not reach other volumes
    // holding the same shared profile.
    if (!instance) {
        instance = sharedProfile ? std::make_unique<PostProcessProfile>(*sharedProfile)
                                 : std::make_unique<PostProcessProfile>();
    }
    return *instance;
}

const PostProcessProfile& PostProcessVolume::Current() const
{
    // Static, so the returned reference stays valid after the call.
    static const PostProcessProfile kNone;
    return instance ? *instance : sharedProfile ? *sharedProfile : kNone;
}

void PostProcessVolume::OnEnable() { activeVolumes.push_back(this); }

// The list holds raw pointers, so a volume has to leave it before it is destroyed.
void PostProcessVolume::OnDisable() { std::erase(activeVolumes, this); }

void PostProcessVolume::LoadFields(const FieldReader& fields)
{
    weight = std::clamp(fields.GetFloat("weight", weight), 0.0f, 1.0f);
    isGlobal = fields.GetBool("global", isGlobal);
    priority = fields.GetFloat("priority", priority);
    // Replaces only the shared profile; an own copy made earlier still comes first in Current.
    sharedProfile = ReadProfile(fields);
}

std::shared_ptr<PostProcessProfile> PostProcessVolume::ReadProfile(const FieldReader& fields)
{
    auto profile = std::make_shared<PostProcessProfile>();
    // Presence and value are stored apart: "bloom": false gives hasBloom true with bloom off,
    // while leaving it out gives false for both.
    profile->hasAmbientOcclusion = fields.Has("ambientOcclusion");
    profile->ambientOcclusion = fields.GetBool("ambientOcclusion", false);
    profile->hasBloom = fields.Has("bloom");
    profile->bloom = fields.GetBool("bloom", false);
    profile->hasMotionBlur = fields.Has("motionBlur");
    profile->motionBlur = fields.GetBool("motionBlur", false);
    profile->hasScreenSpaceReflections = fields.Has("screenSpaceReflections");
    profile->screenSpaceReflections = fields.GetBool("screenSpaceReflections", false);
    profile->chromaticAberration = fields.GetBool("chromaticAberration", false);
    profile->hasDepthOfField = fields.Has("depthOfField");
    profile->depthOfField.enabled = fields.GetBool("depthOfField", false);
    profile->depthOfField.aperture = fields.GetFloat("aperture", profile->depthOfField.aperture);
    profile->depthOfField.focalLength = fields.GetFloat("focalLength", profile->depthOfField.focalLength);
    return profile;
}

} // namespace Brasswick::Engine
