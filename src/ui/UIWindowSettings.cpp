/*
 * Connects the controls of the full settings window to GameConfigSettings. A table supplies each
 * toggle's scene field, default path, getter and setter, so one loop serves them all. LoadFields
 * has to run first, since it stores the paths by which the other methods find their controls. The
 * base class calls SetupRows from Setup to add the listeners, and ShowRows at each opening to show
 * the current values. A change goes straight from the control to its setter, and BtnApply then
 * applies what the setters received.
 */
#include "ui/UIWindowSettings.h"

#include "config/ApplicationExtensions.h"
#include "config/GameConfigKeyBinding.h"
#include "config/GameConfigSettings.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/UIKeyBindingItem.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::UI {

using Boot::GameConfigSettings;
using Brasswick::Engine::Label;
using Brasswick::Engine::Slider;
using Brasswick::Engine::Toggle;

namespace {

// One row of the toggle table. The row's index is also the toggle's index in togglePaths, so the
// path read through row i is the one that row i's getter and setter serve.
struct ToggleRow {
    const char* field;
    const char* fallbackPath;
    bool (*get)();
    void (*set)(bool);
};

// A new switch needs both a row here and a higher kToggles. Raising the count alone leaves a last
// row of null pointers for the loops to use, while an extra row alone does not compile.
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

// Rounds to the nearest level before clamping: 1.4 gives 1 and 1.5 gives 2. A plain cast would
// drop the fraction and turn 1.9 into 1.
void SetQualityFromSlider(float value)
{
    GameConfigSettings::SetQuality(
        std::clamp(static_cast<int>(std::lround(value)), GameConfigSettings::QUALITY_MIN, GameConfigSettings::QUALITY_MAX));
}

} // namespace

// A control that Part does not find is skipped, so a scene may leave some out.
void UIWindowSettings::SetupRows()
{
    Brasswick::Engine::GameObject* alreadyUse = Part(alreadyUsePath);
    for (UIKeyBindingItem* row : GetGameObject()->GetComponentsInChildren<UIKeyBindingItem>(true)) {
        row->SetWindow(Manager(), alreadyUse);
    }
    if (auto* slider = Part<Slider>(qualityPath)) {
        slider->SetWholeNumbers(true);
        slider->SetRange(static_cast<float>(GameConfigSettings::QUALITY_MIN), static_cast<float>(GameConfigSettings::QUALITY_MAX));
        // Clearing first keeps a repeated Setup from stacking listeners, which would write the
        // setting several times per change.
        slider->OnValueChanged().RemoveAllListeners();
        slider->OnValueChanged().AddListener(&SetQualityFromSlider);
        // This setter notifies, unlike the one in ShowRows, so the listener must already be in
        // place: a value that moves the slider goes back through SetQualityFromSlider.
        slider->SetValue(static_cast<float>(GameConfigSettings::Quality()));
    }
    for (int i = 0; i < kToggles; ++i) {
        if (auto* toggle = Part<Toggle>(togglePaths[i])) {
            toggle->OnValueChanged().RemoveAllListeners();
            // The lambda copies the setter's pointer, because it outlives the loop and its index.
            toggle->OnValueChanged().AddListener([set = kRows[i].set](bool on) { set(on); });
            toggle->SetIsOn(kRows[i].get());
        }
    }
    // The hints follow the keyboard's layout, not the bindings.
    const bool azerty = Boot::ApplicationExtensions::IsAzerty();
    // Only the name of the arrow keys is translated; the letters are fixed. Both hints are built
    // here and not in ShowRows, so they keep the layout and language found at Setup.
    const std::string arrows = Brasswick::Engine::LocalizationManager::Translate(kArrowKeysTerm);
    if (auto* label = Part<Label>(panHintPath)) label->SetText((azerty ? "Z , Q , S , D / " : "W , A , S , D / ") + arrows);
    if (auto* label = Part<Label>(spinHintPath)) label->SetText(azerty ? "A , E" : "Q , E");
    Bind(Part<Brasswick::Engine::Button>(applyPath), [this] { BtnApply(); });
    Bind(Part<Brasswick::Engine::Button>(revertPath), [this] { BtnRevertKeybeindingToDefault(); });
    Bind(Part<Brasswick::Engine::Button>(closeAlreadyUsePath), [this] { BtnCloseKeybindingAlreadyUse(); });
}

// Uses the setters that do not notify, so opening the window shows the settings without writing
// them again.
void UIWindowSettings::ShowRows()
{
    if (auto* slider = Part<Slider>(qualityPath)) slider->SetValueWithoutNotify(static_cast<float>(GameConfigSettings::Quality()));
    for (int i = 0; i < kToggles; ++i) {
        if (auto* toggle = Part<Toggle>(togglePaths[i])) toggle->SetIsOnWithoutNotify(kRows[i].get());
    }
}

void UIWindowSettings::BtnClose()
{
    // A listening row waits for its key with no way out: the Escape it refuses to take must not
    // close the window on its release either.
    if (UIKeyBindingItem::aKeyIsWaiting) return;
    InvokeClose();
}

void UIWindowSettings::BtnApply() { GameConfigSettings::ApplySettings(); }

// The bindings are reset before the labels are refreshed. SetKeyLabel takes no key, so in the
// other order the rows would still show the old ones.
void UIWindowSettings::BtnRevertKeybeindingToDefault()
{
    Boot::GameConfigKeyBinding::SetToDefault();
    for (UIKeyBindingItem* row : GetGameObject()->GetComponentsInChildren<UIKeyBindingItem>(true)) row->SetKeyLabel();
}

void UIWindowSettings::BtnCloseKeybindingAlreadyUse()
{
    if (auto* notice = Part(alreadyUsePath)) notice->SetActive(false);
}

// Stores paths only; the objects are looked up at each use. The second argument is the path taken
// when the scene does not give the field.
void UIWindowSettings::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindowSettingsBase::LoadFields(fields);
    qualityPath = fields.GetString("quality", "Quality");
    for (int i = 0; i < kToggles; ++i) togglePaths[i] = fields.GetString(kRows[i].field, kRows[i].fallbackPath);
    panHintPath = fields.GetString("txtPanCamera", "PanCameraHint");
    spinHintPath = fields.GetString("txtSpinCamera", "SpinCameraHint");
    alreadyUsePath = fields.GetString("windowAlreadyUse", "WindowAlreadyUse");
    applyPath = fields.GetString("apply", "Apply");
    revertPath = fields.GetString("revertKeybinding", "RevertKeybinding");
    // This default lies below the notice's own default path and does not follow
    // "windowAlreadyUse": a scene that places the notice elsewhere has to give this field too.
    closeAlreadyUsePath = fields.GetString("closeAlreadyUse", "WindowAlreadyUse/Close");
}

} // namespace Cindral::Dungeon::UI
