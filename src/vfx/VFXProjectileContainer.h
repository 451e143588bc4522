#pragma once

#include "vfx/VFXContainer.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Effects {

// A container that flies from its start to a destination at `speed` units per second (content
// field "speed"), raises OnDestinationReached on arrival, and completes `duration` seconds
// after that (the impact). Stop ends it early: it stops and its object goes.
class VFXProjectileContainer : public VFXContainer {
public:
    float speed = 10.0f;

    Brasswick::Delegates::Event<VFXProjectileContainer*> OnDestinationReached;

    void SetDestination(glm::vec3 value) { destination = value; }
    glm::vec3 GetDestination() const { return destination; }
    void Play() override;
    void Stop();
    bool IsStopped() const { return stopped; }
    bool HasReached() const { return reached; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Update() override;
    // On arrival, before OnDestinationReached: the weapon's own impact (a sound...).
    virtual void Reached() {}
    bool SequenceDone() const override { return reached && elapsed >= duration; }

private:
    glm::vec3 destination{0.0f};
    bool reached = false;
    bool stopped = false;
};

} // namespace Cindral::Dungeon::Effects
