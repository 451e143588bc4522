#pragma once

namespace Brasswick::Engine {

// Display quality the settings screen chooses. The vertical-sync count reaches the window
// (0 off, anything else on); level and samples are stored for the effects that read them.
class QualitySettings {
public:
    // Levels 0 (low) to kLevelCount - 1 (high).
    static constexpr int kLevelCount = 3;

    static int VSyncCount() { return vSyncCount; }
    static void SetVSyncCount(int value);
    static int QualityLevel() { return qualityLevel; }
    // Out-of-range levels take the nearest one.
    static void SetQualityLevel(int value) { qualityLevel = value < 0 ? 0 : value >= kLevelCount ? kLevelCount - 1 : value; }
    static int AntiAliasing() { return antiAliasing; }
    // 0, 2, 4 or 8 samples; other values take the next lower one.
    static void SetAntiAliasing(int samples);

    // How far from the camera shadows are drawn, for the whole game (lights keep their own
    // value beside it); recorded with every frame. Negative values read as 0.
    static constexpr float kDefaultShadowDistance = 40.0f;
    static float ShadowDistance() { return shadowDistance; }
    static void SetShadowDistance(float value) { shadowDistance = value > 0.0f ? value : 0.0f; }

    using Applier = void (*)(int vSyncCount);
    static void SetApplier(Applier value) { applier = value; }
    static void Reset();

private:
    static inline int vSyncCount = 0;
    static inline int qualityLevel = 0;
    static inline int antiAliasing = 0;
    static inline float shadowDistance = kDefaultShadowDistance;
    static inline Applier applier = nullptr;
};

} // namespace Brasswick::Engine
