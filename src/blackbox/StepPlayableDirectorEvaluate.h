#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class PlayableDirector;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Applies the cinematic director's sequence once at its current time when it starts; done at
// once.
class StepPlayableDirectorEvaluate : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::PlayableDirector>> {
public:
    explicit StepPlayableDirectorEvaluate(Brasswick::Engine::PlayableDirector* director);

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
