#pragma once

#include "ui/UIWindowSettingsBase.h"

#include <string>

namespace Cindral::Dungeon::UI {

// The full settings window: quality, the volumes, and one toggle per display and effect switch
// and the analytics consent.
// Scene fields, besides the shared ones: "fullscreen", "vsync", "runInBackground",
// "antialiasing", "ambiantOcclusion", "bloom", "motionBlur", "reflections", "depthOfField" and
// "analytics" (toggles; paths below the window).
class UIWindowSettings : public UIWindowSettingsBase {
public:
    static constexpr int kToggles = 10;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void SetupRows() override;
    void ShowRows() override;

private:
    std::string togglePaths[kToggles];
};

} // namespace Cindral::Dungeon::UI
