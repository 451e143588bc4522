#pragma once

#include "timelines/StepUIElement.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Timelines {

// Opens the event screen for the event node (first time: its first-showing sounds): UIExploEvent::Show.
// Done in its first frame; without the screen, one error and done on the next frame.
class StepUIDungeonEventShow : public StepUIElement {
public:
    StepUIDungeonEventShow(Entities::INodeDungeonEvent* node, bool isFirstTime) : node(node), isFirstTime(isFirstTime)
    {
    }

    Entities::INodeDungeonEvent* GetNode() const { return node; }
    bool GetIsFirstTime() const { return isFirstTime; }

protected:
    void Start() override;

private:
    Entities::INodeDungeonEvent* node;
    bool isFirstTime;
};

} // namespace Cindral::Dungeon::Timelines
