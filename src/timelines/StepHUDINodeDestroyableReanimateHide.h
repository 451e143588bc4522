#pragma once

#include "timelines/StepHUDMark.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class Node;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Timelines {

// Hides the revive countdown over a fallen unit; done at once.
class StepHUDINodeDestroyableReanimateHide : public StepHUDMark {
public:
    explicit StepHUDINodeDestroyableReanimateHide(Entities::INodeDestroyable* node);

    Entities::INodeDestroyable* GetNode() const { return node; }
    // Taken when queued: the unit may be gone by the time the step plays.
    const std::string& GetNodeName() const { return nodeName; }

protected:
    void Start() override;

private:
    Entities::INodeDestroyable* node;
    Brasswick::Engine::ObjectRef<Entities::Node> held;
    std::string nodeName;
};

} // namespace Cindral::Dungeon::Timelines
