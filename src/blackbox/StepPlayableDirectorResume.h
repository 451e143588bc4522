#pragma once

#include "blackbox/StepItem.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class PlayableDirector;
}

namespace Cindral::Dungeon::Blackbox::Steps {

// Resumes the cinematic director when it starts; done at once.
class StepPlayableDirectorResume : public StepItem<Brasswick::Engine::ObjectRef<Brasswick::Engine::PlayableDirector>> {
public:
    explicit StepPlayableDirectorResume(Brasswick::Engine::PlayableDirector* director);

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
