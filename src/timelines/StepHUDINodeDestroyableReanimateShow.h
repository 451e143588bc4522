#pragma once

#include "timelines/StepHUDMark.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class Node;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Shows the revive countdown over a fallen unit: the turns left before it stands up; done at once.
class StepHUDINodeDestroyableReanimateShow : public StepHUDMark {
public:
    StepHUDINodeDestroyableReanimateShow(Entities::INodeDestroyable* node, int countdownValue);

    Entities::INodeDestroyable* GetNode() const { return node; }
    // Taken when queued: the unit may be gone by the time the step plays.
    const std::string& GetNodeName() const { return nodeName; }
    int GetCountdownValue() const { return countdownValue; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* node;
    Brasswick::Engine::ObjectRef<Entities::Node> held;
    std::string nodeName;
    int countdownValue;
};

} // namespace Cindral::Dungeon::Timelines
