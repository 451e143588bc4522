/*
 * Turns three toggles into one exclusive choice of quality and carries the change out over several
 * frames. A toggle's listener calls its handler, which passes its level to StartChange; that
 * settles the other toggles and starts ChangeQuality. The level, 0 to 2, is at once the index in
 * qualityPaths, the index of the handler and the value given to QualitySettings and
 * GameConfigSettings. Code that moves a toggle does so without notifying, so these moves do not
 * start further changes.
 */
#include "ui/UIWindowSettingsConsole.h"

#include "config/GameConfigSettings.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"
#include "platform/window/QualitySettings.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowManager.h"

namespace Cindral::Dungeon::UI {

using Boot::GameConfigSettings;
using Brasswick::Engine::LocalizationManager;
using Brasswick::Engine::QualitySettings;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Toggle;

void UIWindowSettingsConsole::SetupRows()
{
    const int stored = GameConfigSettings::StoredQuality();
    // Only the toggle shown falls back to 0 for a value out of range; the stored value stays as it
    // is until a change is made.
    const int shown = stored >= GameConfigSettings::QUALITY_MIN && stored <= GameConfigSettings::QUALITY_MAX ? stored : 0;
    void (UIWindowSettingsConsole::*handlers[3])(bool) = {&UIWindowSettingsConsole::QualityLowChange,
                                                          &UIWindowSettingsConsole::QualityMediumChange,
                                                          &UIWindowSettingsConsole::QualityHardChange};
    // All three are cleared before one is set, so the scene's own initial states cannot leave two
    // on. Neither pass notifies, so setting up does not start a quality change.
    for (int level = 0; level < 3; ++level) {
        if (auto* toggle = Part<Toggle>(qualityPaths[level])) toggle->SetIsOnWithoutNotify(false);
    }
    for (int level = 0; level < 3; ++level) {
        auto* toggle = Part<Toggle>(qualityPaths[level]);
        if (!toggle) continue;
        if (level == shown) toggle->SetIsOnWithoutNotify(true);
        toggle->OnValueChanged().RemoveAllListeners();
        toggle->OnValueChanged().AddListener([this, handler = handlers[level]](bool on) { (this->*handler)(on); });
    }
    // Hidden from the start, whatever the scene shows; ChangeQuality brings it up when needed.
    if (auto* progress = Part(progressPath)) progress->SetActive(false);
}

// The three levels are exclusive, one always on: turning one on turns the others off, and the
// one on cannot be turned off by itself. Only the toggle turned on starts a change.
void UIWindowSettingsConsole::StartChange(bool on, int level)
{
    // With Medium on, clicking it again arrives here as off for level 1: no toggle is left on, so
    // Medium is put back silently and nothing starts. Clicking High instead arrives as on for
    // level 2: the loop below clears 0 and 1, then ChangeQuality(2) starts.
    if (!on) {
        bool anyOn = false;
        for (const std::string& path : qualityPaths) {
            if (auto* toggle = Part<Toggle>(path)) anyOn = anyOn || toggle->IsOn();
        }
        if (!anyOn) {
            if (auto* toggle = Part<Toggle>(qualityPaths[level])) toggle->SetIsOnWithoutNotify(true);
        }
        return;
    }
    for (int other = 0; other < 3; ++other) {
        if (other == level) continue;
        if (auto* toggle = Part<Toggle>(qualityPaths[other])) toggle->SetIsOnWithoutNotify(false);
    }
    StartRoutine(ChangeQuality(level));
}

void UIWindowSettingsConsole::QualityLowChange(bool on) { StartChange(on, 0); }
void UIWindowSettingsConsole::QualityMediumChange(bool on) { StartChange(on, 1); }
// Works on the toggle of the "toggleQualityHigh" field, level 2.
void UIWindowSettingsConsole::QualityHardChange(bool on) { StartChange(on, 2); }

Routine UIWindowSettingsConsole::ChangeQuality(int level)
{
    Brasswick::Engine::GameObject* progress = Part(progressPath);
    if (progress) progress->SetActive(true);
    QualitySettings::SetAntiAliasing(1);
    // Gives the notice a frame to appear before the level is switched.
    co_yield nullptr;
    QualitySettings::SetQualityLevel(level);
    co_yield nullptr;
    if (progress) progress->SetActive(false);
    QualitySettings::SetAntiAliasing(0);
    // Stored only after the switch, so a routine stopped at one of the yields leaves the stored
    // quality unchanged.
    GameConfigSettings::SetQuality(level);
    UIWindowManager* manager = Manager();
    // Without a manager the change is complete and stored; only the information window is left
    // out.
    if (!manager) co_return;
    if (auto* info = manager->Open<UIWindowInfo>()) {
        const std::string title = LocalizationManager::Translate(kQualityTitle);
        const std::string message = LocalizationManager::Translate(kQualityMessage);
        info->Setup(title, message, [manager] { manager->Close(); });
    }
}

// Applies before calling back, so the settings are dealt with whatever the callback does to the
// window.
void UIWindowSettingsConsole::BtnClose()
{
    GameConfigSettings::ApplySettings();
    InvokeClose();
}

void UIWindowSettingsConsole::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindowSettingsBase::LoadFields(fields);
    // The order low, medium, high matters, as the index is the quality level itself.
    qualityPaths[0] = fields.GetString("toggleQualityLow", "QualityLow");
    qualityPaths[1] = fields.GetString("toggleQualityMedium", "QualityMedium");
    qualityPaths[2] = fields.GetString("toggleQualityHigh", "QualityHigh");
    progressPath = fields.GetString("qualityProgressWindow", "QualityProgress");
}

} // namespace Cindral::Dungeon::UI
