#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class ParticleSystem;
}

namespace Cindral::Dungeon::UI {

// Where the screen's flying currency particles land: the reward items aim their particles at
// its object, and it plays its own effect as they arrive.
// Content field: "effect" (child path to the effect's particle system).
class UIParticleReceiver : public Brasswick::Engine::Component {
public:
    // Activates and restarts the effect; nothing without one.
    void StartEffect();
    Brasswick::Engine::ParticleSystem* Effect() const;
    // The first active receiver of the loaded scenes, or null.
    static UIParticleReceiver* Find();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string effectPath;
};

} // namespace Cindral::Dungeon::UI
