#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIWindow.h"

#include <string>

namespace Cindral::Dungeon::UI {

class UIWindowManager;

// What both settings windows share: the three volumes, bound and set from the player's
// settings once in Setup (a stored value that differs from the slider's writes itself back
// once) and shown again at each opening, each written through as it changes; the window's own
// context layer while it is open. Back runs BtnClose, which each window defines.
// Scene fields: "volumeMaster", "volumeMusic", "volumeSfx" (sliders 0 to 1), "back" (button);
// all paths below the window.
class UIWindowSettingsBase : public UIWindow {
public:
    void Setup(UIWindowManager* manager, Callback onClose);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    virtual void BtnClose() = 0;
    void VolumeMasterChange(float value);
    void VolumeMusicChange(float value);
    void VolumeSfxChange(float value);

protected:
    void BeforeOpen() override;
    Brasswick::Engine::Routine BeforeClose() override;
    // The rows a window adds: bound and set once in Setup, shown from the settings at each opening.
    virtual void SetupRows() {}
    virtual void ShowRows() {}

    UIWindowManager* Manager() const { return manager.Get(); }
    void InvokeClose() const
    {
        if (closeCallback) closeCallback();
    }

private:
    Brasswick::Engine::ObjectRef<UIWindowManager> manager;
    Callback closeCallback;
    std::string volumeMasterPath;
    std::string volumeMusicPath;
    std::string volumeSfxPath;
    std::string backPath;
};

} // namespace Cindral::Dungeon::UI
