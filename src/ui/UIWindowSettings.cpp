#include "ui/UIWindowSettings.h"

#include "config/GameConfigSettings.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

namespace Cindral::Dungeon::UI {

using Boot::GameConfigSettings;
using Brasswick::Engine::Toggle;

namespace {

struct ToggleRow {
    const char* field;
    const char* fallbackPath;
    bool (*get)();
    void (*set)(bool);
};

constexpr ToggleRow kRows[UIWindowSettings::kToggles] = {
    {"fullscreen", "Fullscreen", &GameConfigSettings::Fullscreen, &GameConfigSettings::SetFullscreen},
    {"vsync", "Vsync", &GameConfigSettings::Vsync, &GameConfigSettings::SetVsync},
    {"runInBackground", "RunInBackground", &GameConfigSettings::RunInBackground, &GameConfigSettings::SetRunInBackground},
    {"antialiasing", "Antialiasing", &GameConfigSettings::Antialiasing, &GameConfigSettings::SetAntialiasing},
    {"ambiantOcclusion", "AmbiantOcclusion", &GameConfigSettings::AmbiantOcclusion, &GameConfigSettings::SetAmbiantOcclusion},
    {"bloom", "Bloom", &GameConfigSettings::Bloom, &GameConfigSettings::SetBloom},
    {"motionBlur", "MotionBlur", &GameConfigSettings::MotionBlur, &GameConfigSettings::SetMotionBlur},
    {"reflections", "Reflections", &GameConfigSettings::Reflections, &GameConfigSettings::SetReflections},
    {"depthOfField", "DepthOfField", &GameConfigSettings::DepthOfField, &GameConfigSettings::SetDepthOfField},
    {"analytics", "Analytics", &GameConfigSettings::Analytics, &GameConfigSettings::SetAnalytics},
};

} // namespace

void UIWindowSettings::SetupRows()
{
    for (int i = 0; i < kToggles; ++i) {
        if (auto* toggle = Part<Toggle>(togglePaths[i])) {
            toggle->OnValueChanged().RemoveAllListeners();
            toggle->OnValueChanged().AddListener([set = kRows[i].set](bool on) { set(on); });
        }
    }
}

void UIWindowSettings::ShowRows()
{
    for (int i = 0; i < kToggles; ++i) {
        if (auto* toggle = Part<Toggle>(togglePaths[i])) toggle->SetIsOnWithoutNotify(kRows[i].get());
    }
}

void UIWindowSettings::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindowSettingsBase::LoadFields(fields);
    for (int i = 0; i < kToggles; ++i) togglePaths[i] = fields.GetString(kRows[i].field, kRows[i].fallbackPath);
}

} // namespace Cindral::Dungeon::UI
