#pragma once

#include "framework/Delegates/Event.h"

#include <optional>

namespace Cindral::Boot {

// The player's settings (quality, volumes, display and effect switches, analytics consent),
// one key each in the platform's settings store, outside every save slot.
//
// A getter answers the stored value; when the key is missing, or holds a value of another
// kind, it stores the default, saves the store and answers the default. A stored value out of
// its range answers, for the quality (0 to 2), the nearest one in range, and for a volume (0 to
// 1, or not a finite number) the default, with one warning naming the key; the stored value
// stays as it is until the player changes that setting. Setters only write: the store is
// saved by the next ApplySettings (or the next getter that stores a default).
class GameConfigSettings {
public:
    // Vertical blanks waited per frame while vertical sync is on.
    static constexpr int VBLANK_COUNT = 2;

    // Raised after every ApplySettings; the post-processing appliers refresh from it.
    static inline Brasswick::Delegates::Event<> OnSettingsApplied;

    // 0 low, 1 medium, 2 high.
    static constexpr int QUALITY_MIN = 0;
    static constexpr int QUALITY_MAX = 2;
    static constexpr float VOLUME_MIN = 0.0f;
    static constexpr float VOLUME_MAX = 1.0f;

    static int Quality();
    // The quality as stored, out of range or not (the default stored when missing).
    static int StoredQuality();
    static void SetQuality(int value);
    static float VolumeMaster();
    static void SetVolumeMaster(float value);
    static float VolumeMusic();
    static void SetVolumeMusic(float value);
    static float VolumeSfx();
    static void SetVolumeSfx(float value);
    static bool Fullscreen();
    static void SetFullscreen(bool value);
    static bool Vsync();
    static void SetVsync(bool value);
    static bool RunInBackground();
    static void SetRunInBackground(bool value);
    static bool Antialiasing();
    static void SetAntialiasing(bool value);
    static bool AmbiantOcclusion();
    static void SetAmbiantOcclusion(bool value);
    static bool Bloom();
    static void SetBloom(bool value);
    static bool MotionBlur();
    static void SetMotionBlur(bool value);
    static bool Reflections();
    static void SetReflections(bool value);
    static bool DepthOfField();
    static void SetDepthOfField(bool value);
    static bool Analytics();
    static void SetAnalytics(bool value);

    // Set the bus volume to the given one, or the stored setting when none is given. A missing
    // audio system or bus is ignored.
    static void UpdateVolumeMaster(std::optional<float> volume = std::nullopt);
    static void UpdateVolumeMusic(std::optional<float> volume = std::nullopt);
    static void UpdateVolumeSfx(std::optional<float> volume = std::nullopt);
    static void UpdateVolume();

    // Vertical sync, running in the background, save, analytics, then OnSettingsApplied.
    static void ApplySettings();
    static void UpdateAnalytics();
    // The start-up apply.
    static void SetDefaultSettings();
    static void SetDefaultQualitySettings();

    // Developer debug tab: one toggle per display and effect switch; applies when one changed.
    static void DrawSettingsTab();

    // Tests: forgets which keys were warned about, as at the start of a run.
    static void ClearWarningsForTests();

private:
    static constexpr const char* QUALITY = "Settings_Quality";
    static constexpr const char* VOLUME_MASTER = "Settings_Volume_Master";
    static constexpr const char* VOLUME_MUSIC = "Settings_Volume_Music";
    static constexpr const char* VOLUME_SFX = "Settings_Volume_Sfx";
    static constexpr const char* FULLSCREEN = "Settings_Fullscreen";
    static constexpr const char* VSYNC = "Settings_Vsync";
    static constexpr const char* RUN_IN_BACKGROUND = "Settings_RunInBackground";
    static constexpr const char* ANTIALIASING = "Settings_Antialiasing";
    static constexpr const char* AMBIANTOCCLUSION = "Settings_Ambiant_Occlusion";
    static constexpr const char* BLOOM = "Settings_Bloom";
    static constexpr const char* MOTIONBLUR = "Settings_Motion_Blur";
    static constexpr const char* REFLECTIONS = "Settings_Reflections";
    static constexpr const char* DEPTH_OF_FIELD = "Settings_DepthOfField";
    static constexpr const char* ANALYTICS = "Settings_Analytics";

    static constexpr int QUALITY_DEFAULT = 1;
    static constexpr float VOLUME_DEFAULT = 1.0f;
    static constexpr bool FULLSCREEN_DEFAULT = true;
    static constexpr bool VSYNC_DEFAULT = true;
    static constexpr bool RUN_IN_BACKGROUND_DEFAULT = true;
    static constexpr bool ANTIALIASING_DEFAULT = false;
    static constexpr bool AMBIENTOCCLUSION_DEFAULT = false;
    static constexpr bool BLOOM_DEFAULT = false;
    static constexpr bool MOTIONBLUR_DEFAULT = false;
    static constexpr bool REFLECTIONS_DEFAULT = false;
    static constexpr bool DEPTH_OF_FIELD_DEFAULT = false;
    static constexpr bool ANALYTICS_DEFAULT = true;

    static int GetInt(const char* key, int defaultValue);
    static float GetFloat(const char* key, float defaultValue);
    // GetInt and GetFloat brought into [min, max] (see above).
    static int GetIntInRange(const char* key, int defaultValue, int min, int max);
    static float GetFloatInRange(const char* key, float defaultValue, float min, float max);
    static bool GetBool(const char* key, bool defaultValue);
    static void SetBool(const char* key, bool value);
};

} // namespace Cindral::Boot
