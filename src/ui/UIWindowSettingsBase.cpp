/*
 * Runs the part common to the settings windows: volume sliders, Back button and context layer.
 * Setup wires the sliders and then hands over to SetupRows; BeforeOpen pushes the layer, refreshes
 * the sliders and hands over to ShowRows; BeforeClose pops the layer. A moved slider calls its
 * change method, which clamps the value and passes it to GameConfigSettings. LoadFields must come
 * before Setup, which finds the controls by the stored paths.
 */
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

namespace Cindral::Dungeon::UI {

using Boot::GameConfigSettings;
using Brasswick::Engine::Slider;

namespace {

// Ties a slider's path to its getter and change method. The path points into the window itself, so
// the tables are built inside the methods. BeforeOpen only reads values and leaves the change
// method null.
struct VolumeRow {
    const std::string* path;
    float (*get)();
    void (UIWindowSettingsBase::*change)(float);
};

} // namespace

void UIWindowSettingsBase::Setup(UIWindowManager* windowManager, Callback close)
{
    manager = windowManager;
    closeCallback = std::move(close);
    const VolumeRow volumes[] = {
        {&volumeMasterPath, &GameConfigSettings::VolumeMaster, &UIWindowSettingsBase::VolumeMasterChange},
        {&volumeMusicPath, &GameConfigSettings::VolumeMusic, &UIWindowSettingsBase::VolumeMusicChange},
        {&volumeSfxPath, &GameConfigSettings::VolumeSfx, &UIWindowSettingsBase::VolumeSfxChange},
    };
    for (const VolumeRow& row : volumes) {
        if (auto* slider = Part<Slider>(*row.path)) {
            slider->SetWholeNumbers(false);
            slider->SetRange(0.0f, 1.0f);
            slider->OnValueChanged().RemoveAllListeners();
            // Copies the method pointer out of the row, since the table is local and gone once
            // Setup returns.
            slider->OnValueChanged().AddListener([this, change = row.change](float value) { (this->*change)(value); });
            slider->SetValue(row.get());
        }
    }
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] { BtnClose(); });
    // Comes last, so that a derived window can already use Manager() and the close callback in its
    // own rows.
    SetupRows();
}

// Callers other than the slider may pass anything: 1.2 is stored as 1 and -0.1 as 0.
void UIWindowSettingsBase::VolumeMasterChange(float value)
{
    GameConfigSettings::SetVolumeMaster(std::clamp(value, 0.0f, 1.0f));
}

void UIWindowSettingsBase::VolumeMusicChange(float value)
{
    GameConfigSettings::SetVolumeMusic(std::clamp(value, 0.0f, 1.0f));
}

void UIWindowSettingsBase::VolumeSfxChange(float value) { GameConfigSettings::SetVolumeSfx(std::clamp(value, 0.0f, 1.0f)); }

void UIWindowSettingsBase::BeforeOpen()
{
    // Each push here is matched by the pop in BeforeClose; dropping either one leaves the layers
    // out of step.
    PushContextLayer(Contexts::GameContextSettings::Instance());
    const VolumeRow volumes[] = {
        {&volumeMasterPath, &GameConfigSettings::VolumeMaster, nullptr},
        {&volumeMusicPath, &GameConfigSettings::VolumeMusic, nullptr},
        {&volumeSfxPath, &GameConfigSettings::VolumeSfx, nullptr},
    };
    for (const VolumeRow& row : volumes) {
        // Shown without notifying, so opening does not write the volumes back.
        if (auto* slider = Part<Slider>(*row.path)) slider->SetValueWithoutNotify(row.get());
    }
    ShowRows();
}

Brasswick::Engine::Routine UIWindowSettingsBase::BeforeClose()
{
    PopContextLayer();
    co_return;
}

void UIWindowSettingsBase::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    volumeMasterPath = fields.GetString("volumeMaster", "VolumeMaster");
    volumeMusicPath = fields.GetString("volumeMusic", "VolumeMusic");
    volumeSfxPath = fields.GetString("volumeSfx", "VolumeSfx");
    backPath = fields.GetString("back", "Back");
}

} // namespace Cindral::Dungeon::UI
