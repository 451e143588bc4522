#pragma once

#include "blackbox/Step.h"
#include "timelines/StepSubjectMissing.h"

#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps that switch one of the two views' root objects (the exploration map's, the
// battle room's) on or off. Done in its first frame; when the view has no root, one error naming
// it and done on the next frame.
class StepViewRoot : public Blackbox::Steps::Step {
protected:
    explicit StepViewRoot(bool active) : active(active) {}

    virtual Brasswick::Engine::GameObject* Root() const = 0;
    virtual std::string_view RootName() const = 0;

    void Start() final;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    bool active;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
