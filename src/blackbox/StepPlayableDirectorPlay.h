#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class PlayableDirector;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Plays the cinematic director when it starts and holds its sub-lane for the director's
// duration in frame time: done once that much time has passed, or earlier when the director
// has reached its end by its own clock and is done. A paused or slowed director therefore
// never holds it past its duration.
class StepPlayableDirectorPlay : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::PlayableDirector>> {
public:
    explicit StepPlayableDirectorPlay(Brasswick::Engine::PlayableDirector* director);

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    // Seconds left.
    double duration = 0.0;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
