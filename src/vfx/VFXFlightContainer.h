#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// A weapon shot whose template holds no parts yet: the container itself flies from its start
// to the destination at `speed` units per second (content field "speed"), raises its arrival
// there, completes `duration` seconds later (content field "duration", the impact) and
// destroys itself. It leaves its start node as it is played. Stop ends it early: its object
// goes. The weapons' own part chains replace it as they come.
class VFXFlightContainer : public VFXProjectileContainer {
public:
    float speed = 10.0f;
    float duration = 1.0f;

    void InitializeVfx() override {}
    void SetDestination(glm::vec3 value) override;
    glm::vec3 GetDestination() const { return target; }
    void Play() override;
    void Stop() override;
    bool IsPlaying() const { return playing; }
    bool IsStopped() const { return stopped; }
    bool HasReached() const { return reached; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Update() override;
    // On arrival, before OnDestinationReached: the weapon's own impact (a sound...).
    virtual void Reached() {}

private:
    glm::vec3 target{0.0f};
    float elapsed = 0.0f;
    bool playing = false;
    bool reached = false;
    bool stopped = false;
};

} // namespace Cindral::Dungeon::Effects
