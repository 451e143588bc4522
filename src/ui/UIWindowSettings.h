#pragma once

#include "ui/UIWindowSettingsBase.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The full settings window: quality, the volumes, one toggle per display and effect switch and
// the analytics consent, the movement-key hints (fixed texts for the layout: QWERTY or AZERTY)
// and one key-binding row per rebindable action. Every control writes its setting as it
// changes; Apply applies and saves them; Back only calls the close callback (nothing saved, nor
// undone), and does nothing while a row listens for its key. Reverting puts every binding back to its default and relabels every row, hidden ones
// too.
// Scene fields, besides the shared ones: "quality" (whole-number slider), "fullscreen", "vsync",
// "runInBackground", "antialiasing", "ambiantOcclusion", "bloom", "motionBlur", "reflections",
// "depthOfField" and "analytics" (toggles), "txtPanCamera", "txtSpinCamera" (labels),
// "windowAlreadyUse" (the key-in-use notice), "apply", "revertKeybinding", "closeAlreadyUse"
// (buttons); all paths below the window.
class UIWindowSettings : public UIWindowSettingsBase {
public:
    static constexpr int kToggles = 10;
    static constexpr const char* kArrowKeysTerm = "Game/WindowSettingsKBArrowkeys";

    void BtnClose() override;
    void BtnApply();
    void BtnRevertKeybeindingToDefault();
    void BtnCloseKeybindingAlreadyUse();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void SetupRows() override;
    void ShowRows() override;

private:
    std::string qualityPath;
    std::string togglePaths[kToggles];
    std::string panHintPath;
    std::string spinHintPath;
    std::string alreadyUsePath;
    std::string applyPath;
    std::string revertPath;
    std::string closeAlreadyUsePath;
};

} // namespace Cindral::Dungeon::UI
