#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/input/ControllerManager.h"

namespace Brasswick::Engine {
class LocalizedText;
}

namespace Cindral::Boot {

// Beside a translated text: translates it again whenever the input device changes, so the
// glyphs it shows follow the device.
class I2LocalizationControllerReLocalize : public Brasswick::Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnControllerTypeChange(Dungeon::UI::ControllerManager::CONTROLLER_TYPE type);
    void Localize();

    // The text of this object, found on first use (again if it was destroyed).
    Brasswick::Engine::ObjectRef<Brasswick::Engine::LocalizedText> localize;
};

} // namespace Cindral::Boot
