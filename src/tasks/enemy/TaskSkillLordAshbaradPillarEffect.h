#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordAshbarad;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Enemy::Tasks {

// The lord Ashbarad pays for its fallen pillars after an action: with the data-net view on, each
// recorded pillar's link to the lord goes out one by one, the lord takes 10 flat health damage per
// pillar in one hit (its own kill when it dies of it), and the interactive objects those pillars
// name are set off together, each once. The list is emptied afterwards. Nothing recorded: nothing
// happens. The lord and its pillars are held through handles: one gone by then is passed over.
class TaskSkillLordAshbaradPillarEffect : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    static constexpr int DAMAGE_PER_PILLAR = 10;
    static constexpr float CAMERA_TOLERANCE = 1.0f;
    static constexpr float CAMERA_WAIT = 0.5f;
    static constexpr float PILLAR_WAIT = 1.0f;
    static constexpr float HIT_WAIT = 1.5f;

    explicit TaskSkillLordAshbaradPillarEffect(Entities::NodeVexilLordAshbarad* lord);

    Entities::NodeVexilLordAshbarad* GetLord() const { return lord.Get(); }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilLordAshbarad> lord;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
