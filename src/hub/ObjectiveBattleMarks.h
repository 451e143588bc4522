#pragma once

#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Hub {

// What an objective's marker actions have put up on the battlefield and not yet taken down, so the
// action that takes the marks down removes exactly those, whatever became of the targets since
// (a target killed or a zone reached in between keeps no stray highlight, label or outline).
// Targets are held weakly: one destroyed meanwhile is skipped.
class ObjectiveBattleMarks {
public:
    struct Highlight {
        Brasswick::Engine::ObjectRef<Dungeon::Entities::Node> target;
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> vfx;
    };
    struct Outline {
        Dungeon::Entities::IAreaTrigger* trigger = nullptr;
        // The trigger's scene object, telling whether the trigger is still there.
        Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object;
    };

    std::vector<Highlight> highlights;
    // Keys of the floating labels, in the order they were added.
    std::vector<const void*> labels;
    std::vector<Outline> outlines;

    bool Empty() const { return highlights.empty() && labels.empty() && outlines.empty(); }
    void Clear()
    {
        highlights.clear();
        labels.clear();
        outlines.clear();
    }
};

} // namespace Cindral::Hub
