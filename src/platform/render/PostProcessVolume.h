#pragma once

#include "platform/render/PostProcessProfile.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {

// A post-processing volume: a shared profile (or this volume's own copy once asked for) at a
// weight. Global volumes apply everywhere; the others are recorded the same way.
// Content fields: weight, global, priority, and the profile's flags: ambientOcclusion, bloom,
// motionBlur, screenSpaceReflections, chromaticAberration, depthOfField, aperture, focalLength.
// A flag left out of the fields leaves that effect out of the profile.
class PostProcessVolume : public Component {
public:
    float weight = 1.0f;
    bool isGlobal = true;
    float priority = 0.0f;
    std::shared_ptr<PostProcessProfile> sharedProfile = std::make_shared<PostProcessProfile>();

    // This volume's own copy of the shared profile, made on first call.
    PostProcessProfile& Profile();
    bool HasInstance() const { return instance != nullptr; }
    // Drops the own copy; the volume reads the shared profile again.
    void DestroyInstance() { instance.reset(); }
    // With neither an own copy nor a shared profile it reads as a profile with every effect off.
    const PostProcessProfile& Current() const;

    static const std::vector<PostProcessVolume*>& ActiveVolumes() { return activeVolumes; }
    void LoadFields(const FieldReader& fields) override;
    // A profile from its content fields (effect flags and depth-of-field settings); volumes and
    // whatever else authors a profile read it the same way.
    static std::shared_ptr<PostProcessProfile> ReadProfile(const FieldReader& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<PostProcessProfile> instance;
    static inline std::vector<PostProcessVolume*> activeVolumes;
};

} // namespace Brasswick::Engine
