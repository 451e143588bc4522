#pragma once

#include "ui/UIWindowSettingsBase.h"

#include <string>

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Dungeon::UI {

// The reduced settings window: three quality levels and the three volumes. It opens on the
// stored quality (low for a stored value outside the levels). Turning a level on changes the
// quality over three frames: the progress notice shows, the quality level switches, the notice
// hides and the level is stored; then an information window tells the player, and its
// validation closes the windows. Back applies and saves the settings, then calls the close
// callback.
// Scene fields, besides the shared ones: "toggleQualityLow", "toggleQualityMedium",
// "toggleQualityHigh" (toggles), "qualityProgressWindow" (object); all paths below the window.
class UIWindowSettingsConsole : public UIWindowSettingsBase {
public:
    static constexpr const char* kQualityTitle = "Game/WindowSettings";
    static constexpr const char* kQualityMessage = "Touch/Touch_Validation_Update_Quality2";

    void BtnClose() override;
    void QualityLowChange(bool on);
    void QualityMediumChange(bool on);
    void QualityHardChange(bool on);
    // Runs on the window; a change started meanwhile runs beside it and the last store wins.
    Brasswick::Engine::Routine ChangeQuality(int level);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void SetupRows() override;

private:
    void StartChange(bool on, int level);

    std::string qualityPaths[3];
    std::string progressPath;
};

} // namespace Cindral::Dungeon::UI
