#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::UI {

// A full-screen pass drawn with a material over the whole screen for a while. Playing again
// while one runs replaces it with the new material and duration (game time); a hidden effect
// plays nothing, and hiding or destroying it ends the pass. On the mission interface it is a
// screen of its own, found through the registry; its hidden state is no pass.
class UIPostFX : public Brasswick::Engine::Component, public IUIElement {
public:
    void Initialize() override {}
    void Hide() override { Stop(); }
    void Play(std::shared_ptr<Brasswick::Engine::Material> material, float duration);
    void Stop();
    bool IsPlaying() const;
    // The material of the running pass, else none.
    const std::shared_ptr<Brasswick::Engine::Material>& Material() const { return material; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemovePass();

    std::shared_ptr<Brasswick::Engine::Material> material;
    double endsAt = 0.0;
    int passId = -1;
};

} // namespace Cindral::Dungeon::UI
