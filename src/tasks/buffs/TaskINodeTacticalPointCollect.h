#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/buffs/TaskINodeTacticalPointItem.h"
#include "tasks/interactive/ITaskIAreaTrigger.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeHacker;
class INodeTacticalPointCollectable;
class NodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Buffs::Tasks {

// One collection of cognition from a source, with its presentation: the extraction effect, the
// gain text over the source, the collector's count, the points taken out, the side's gain and
// the source's bar. A commander (after the archive tutorial) and a sect commander turn to the
// source and work it first; a drone collects for its owner without ceremony. Built with a side
// instead of a collector, the points go to that side with no collector at all. The amount is
// the caller's, trusted as given.
// A collect zone hands it out as its task; the unit that set the zone off changes nothing.
class TaskINodeTacticalPointCollect : public TaskINodeTacticalPointItem,
                                      public virtual Interactive::Tasks::ITaskIAreaTrigger {
public:
    // The collector (a drone's owner for a drone), the source, the points: for the statistics.
    using CognitionCollected =
        Brasswick::Delegates::Event<Entities::INodeHacker*, Entities::INodeTacticalPointCollectable*, int>;
    static inline CognitionCollected OnCognitionCollected;

    TaskINodeTacticalPointCollect(Entities::INodeTacticalPointCollectable* node, Entities::INodeHacker* nodeHacker,
                                  int nbTacticalPoint);
    TaskINodeTacticalPointCollect(Entities::INodeTacticalPointCollectable* node, Entities::NodePlayer* nodePlayer,
                                  int nbTacticalPoint);

    // No waits, and no turn or animation of the collector (a collection without collector keeps
    // its wait).
    TaskINodeTacticalPointCollect& SetInstant();
    // A collection without collector then gives the side nothing.
    TaskINodeTacticalPointCollect& DoNotAddCognition();

    bool IsInstant() const { return instant; }
    int GetNbTacticalPoint() const { return nbTacticalPoint; }

    void SetINodeSkillable(Entities::INodeSkillable* /*value*/) override {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine CollectNoHacker(glm::vec3 position);
    Brasswick::Engine::Routine CollectHacker();
    // The wait, the turn toward the source, the working animation and the wait after it.
    void TurnToSource(Entities::INode* collector);
    void AppendExtraction(glm::vec3 origin, glm::vec3 direction);
    void AppendGainText();
    void RefreshBar();

    Entities::INodeHacker* nodeHacker = nullptr;
    // The side of a collection without collector; its object may be gone by the time this runs.
    Brasswick::Engine::ObjectRef<Entities::NodePlayer> nodePlayer;
    int nbTacticalPoint;
    bool instant = false;
    bool doNotAddCognition = false;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
