#include "ui/UIWindowSettingsBase.h"

#include "config/GameConfigSettings.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "ui/UIWindowManager.h"
#include "ui/contexts/GameContextSettings.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::UI {

using Boot::GameConfigSettings;
using Brasswick::Engine::Slider;

namespace {

constexpr int kHighestQuality = 2;

struct VolumeRow {
    const std::string* path;
    float (*get)();
    void (*set)(float);
};

} // namespace

void UIWindowSettingsBase::Setup(UIWindowManager* windowManager, Callback close)
{
    manager = windowManager;
    onClose = std::move(close);
    if (auto* slider = Part<Slider>(qualityPath)) {
        slider->SetWholeNumbers(true);
        slider->SetRange(0.0f, static_cast<float>(kHighestQuality));
        slider->OnValueChanged().RemoveAllListeners();
        slider->OnValueChanged().AddListener([](float value) {
            GameConfigSettings::SetQuality(std::clamp(static_cast<int>(std::lround(value)), 0, kHighestQuality));
        });
    }
    const VolumeRow volumes[] = {
        {&volumeMasterPath, &GameConfigSettings::VolumeMaster, &GameConfigSettings::SetVolumeMaster},
        {&volumeMusicPath, &GameConfigSettings::VolumeMusic, &GameConfigSettings::SetVolumeMusic},
        {&volumeSfxPath, &GameConfigSettings::VolumeSfx, &GameConfigSettings::SetVolumeSfx},
    };
    for (const VolumeRow& row : volumes) {
        if (auto* slider = Part<Slider>(*row.path)) {
            slider->SetWholeNumbers(false);
            slider->SetRange(0.0f, 1.0f);
            slider->OnValueChanged().RemoveAllListeners();
            slider->OnValueChanged().AddListener([set = row.set](float value) { set(std::clamp(value, 0.0f, 1.0f)); });
        }
    }
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
    SetupRows();
}

void UIWindowSettingsBase::BeforeOpen()
{
    PushContextLayer(Contexts::GameContextSettings::Instance());
    if (auto* slider = Part<Slider>(qualityPath)) slider->SetValueWithoutNotify(static_cast<float>(GameConfigSettings::Quality()));
    const VolumeRow volumes[] = {
        {&volumeMasterPath, &GameConfigSettings::VolumeMaster, nullptr},
        {&volumeMusicPath, &GameConfigSettings::VolumeMusic, nullptr},
        {&volumeSfxPath, &GameConfigSettings::VolumeSfx, nullptr},
    };
    for (const VolumeRow& row : volumes) {
        if (auto* slider = Part<Slider>(*row.path)) slider->SetValueWithoutNotify(row.get());
    }
    ShowRows();
}

Brasswick::Engine::Routine UIWindowSettingsBase::BeforeClose()
{
    PopContextLayer();
    co_return;
}

void UIWindowSettingsBase::AfterClose() { GameConfigSettings::ApplySettings(); }

void UIWindowSettingsBase::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    qualityPath = fields.GetString("quality", "Quality");
    volumeMasterPath = fields.GetString("volumeMaster", "VolumeMaster");
    volumeMusicPath = fields.GetString("volumeMusic", "VolumeMusic");
    volumeSfxPath = fields.GetString("volumeSfx", "VolumeSfx");
    backPath = fields.GetString("back", "Back");
}

} // namespace Cindral::Dungeon::UI
