#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Brasswick::Engine {
class Camera;
}
namespace Cindral::Dungeon::Entities {
class NodeHUD;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps that make one call (at most two) on a board element of the battle's world
// HUD (costs, move marks, lines, objects, shapes, tile glitches); done in the frame it starts.
// `index` picks the element of that rank among those of its type (0: the first). Without a world
// HUD (outside a battle view) it shows nothing; a world HUD without the element is one error
// naming the step and what is missing, and the step completes on its next frame.
class StepHUDWorldMark : public Blackbox::Steps::Step {
public:
    int GetIndex() const { return index; }

protected:
    StepHUDWorldMark(const char* elementName, int index = 0);

    // Makes the call on the world HUD; false when it has no such element.
    virtual bool Play(Entities::NodeHUD& world) = 0;
    // The battle view's main camera, or null outside a battle view.
    static Brasswick::Engine::Camera* MainCamera();

    // Logs the step's one error about what is missing; the step completes on its next frame.
    void Report(const std::string& what);

    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

    int index;

private:

    const char* elementName;
    bool missing = false;
};

} // namespace Cindral::Dungeon::Timelines
