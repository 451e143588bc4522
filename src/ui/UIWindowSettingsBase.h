#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// What both settings windows share: the quality level (0 to 2) and the three volumes, read
// from the player's settings when the window opens and written through them as they change;
// closing the window applies and saves them. Back calls the close callback.
// Scene fields: "quality" (whole-number slider), "volumeMaster", "volumeMusic", "volumeSfx"
// (sliders 0 to 1), "back" (button); all paths below the window.
class UIWindowSettingsBase : public UIWindow {
public:
    void Setup(UIWindowManager* manager, Callback onClose);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;
    void AfterClose() override;
    // The rows a window adds: bound once in Setup, shown from the settings at each opening.
    virtual void SetupRows() {}
    virtual void ShowRows() {}

private:
    Brasswick::Engine::ObjectRef<UIWindowManager> manager;
    Callback onClose;
    std::string qualityPath;
    std::string volumeMasterPath;
    std::string volumeMusicPath;
    std::string volumeSfxPath;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
