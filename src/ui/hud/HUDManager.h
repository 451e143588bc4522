#pragma once

#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// The battle scene's HUD manager. Here only its publication: it becomes the battle's HUD
// manager when prepared and stops being it when destroyed; the HUD itself comes with the
// battle screen work.
class HUDManager : public Brasswick::Engine::Component, public Brasswick::Triggers::IPreparable {
public:
    void Prepare() override;

protected:
    void OnDestroy() override;
};

} // namespace Cindral::Dungeon::UI
