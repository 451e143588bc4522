#pragma once

#include "blackbox/TaskItem.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
class NodeMitesTrap;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Refills a swarm from a swarm trap. A swarm standing elsewhere first walks onto the trap's cell
// (it must be able to move, and a route must end on that cell, else the task ends with the trap
// shut). Then up to `number` members, never past four in all, crawl out of the trap: the trap
// opens, and member i comes out on lane 100000 + i, half a unit below the swarm's centre, joins
// the swarm a frame later, crawls to its slot after 0.5 s times i while its sound plays on the
// task's lane, wakes and settles in its slot. Once the last member is in, the swarm is healed to
// its new maximum and the trap closes.
class TaskNodeMiteAddMiteTrap : public Blackbox::Tasks::TaskItem<Entities::NodeMites*> {
public:
    static constexpr int NB_MAX_MITES = 4;
    static constexpr float OPEN_WAIT = 1.0f;
    static constexpr float EXIT_DELAY_STEP = 0.5f;
    static constexpr float SOUND_DELAY_STEP = 0.4f;
    static constexpr float SOUND_DELAY_FIRST = 0.25f;
    static constexpr const char* EXIT_SOUND = "event:/ANIMATIONS_PERSONNAGES/MITES/M_Anim_Mites_Sortie_testDebug";
    static constexpr const char* OPEN_TRIGGER = "Open";
    static constexpr const char* CLOSE_TRIGGER = "Close";
    static constexpr const char* AWAKE_END_TRIGGER = "Awake_End";
    static constexpr float EXIT_DEPTH = 0.5f;

    TaskNodeMiteAddMiteTrap(Entities::NodeMites* mite, Entities::NodeMitesTrap* trap, int number);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    int GetNumber() const { return number; }

private:
    Brasswick::Engine::ObjectRef<Entities::NodeMites> swarm;
    Brasswick::Engine::ObjectRef<Entities::NodeMitesTrap> trap;
    int number;
    Grids::GridNode* start = nullptr;
    Grids::GridNode* end = nullptr;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
