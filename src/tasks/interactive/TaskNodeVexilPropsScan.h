#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
class NodeVexilProps;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Interactive::Tasks {

// A commander scans an enemy prop: the scan sound, the commander turns to the prop and works it
// for 1.4 s, the prop is scanned (its glow fades), pays its scan and sets off the objects
// linked to it.
class TaskNodeVexilPropsScan : public Blackbox::Tasks::TaskItem<Entities::NodeVexilProps*> {
public:
    static constexpr const char* kSfxScan = "event:/UI/UI_Bouton_SCAN";
    static constexpr float kTurnSpeed = 180.0f;
    static constexpr float kInterractDuration = 1.4f;

    TaskNodeVexilPropsScan(Entities::NodeVexilProps* prop, Entities::NodeForgewright* forgewright)
        : TaskItem(prop), forgewright(forgewright)
    {
    }

    Entities::NodeForgewright* GetForgewright() const { return forgewright; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeForgewright* forgewright;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
