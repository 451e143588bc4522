#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

namespace Brasswick::Engine {
class ParticleSystem;
}

namespace Cindral::Dungeon::UI {

// The enemy side's overlay over the battle transition: an image whose own material's "_Slider"
// runs from 1 down to 0 over the duration of a Show, while the particle effect among its children
// plays from the start each time the overlay comes on. Hide deactivates it. A registered mission
// screen, found through UIManager::GetUI.
class UIPostFXVexils : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSlider = "_Slider";

    // Hides it.
    void Initialize() override { Hide(); }
    void Show(float duration);
    void Hide() override;

    bool IsShown() const;
    // The duration of the last Show.
    float ShownDuration() const { return shownDuration; }
    // The particle effect, once found.
    Brasswick::Engine::ParticleSystem* Vfx() const { return vfx.Get(); }

protected:
    void OnEnable() override;

private:
    // Finds the effect the first time, then clears and plays it.
    void RestartVfx();

    float shownDuration = 0.0f;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> vfx;
    bool searched = false;
    bool warnedNoImage = false;
};

} // namespace Cindral::Dungeon::UI
