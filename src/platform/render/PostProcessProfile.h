#pragma once

namespace Brasswick::Engine {

// The image effects a volume asks for. None is drawn by the software pipeline; each frame's
// draw list records them, weighted by the volumes. A profile may leave an effect out
// altogether (the has* flags); its switch then stays off and appliers skip it.
struct PostProcessProfile {
    struct DepthOfField {
        bool enabled = false;
        float aperture = 5.6f;
        float focalLength = 50.0f;
        float focusDistance = 10.0f;
    };

    bool hasAmbientOcclusion = false;
    bool ambientOcclusion = false;
    bool hasBloom = false;
    bool bloom = false;
    bool hasMotionBlur = false;
    bool motionBlur = false;
    bool hasScreenSpaceReflections = false;
    bool screenSpaceReflections = false;
    bool chromaticAberration = false;
    float chromaticAberrationIntensity = 0.0f;
    // Whether the profile carries a depth-of-field effect at all (its settings may still be off).
    bool hasDepthOfField = false;
    DepthOfField depthOfField;
};

} // namespace Brasswick::Engine
