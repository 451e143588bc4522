#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Opens the event screen for the event node (first time: its first-showing sounds); done at
// once. It calls the registered UIExploEvent (nothing without one).
class StepUIDungeonEventShow : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventShow(Entities::INodeDungeonEvent* node, bool isFirstTime) : node(node), isFirstTime(isFirstTime)
    {
        SetInstant();
    }

    Entities::INodeDungeonEvent* GetNode() const { return node; }
    bool GetIsFirstTime() const { return isFirstTime; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeDungeonEvent* node;
    bool isFirstTime;
};

} // namespace Cindral::Dungeon::Timelines
