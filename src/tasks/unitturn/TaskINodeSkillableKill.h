#pragma once

#include "blackbox/TaskItem.h"
#include "framework/Delegates/Event.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class INodePlayer;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// What becomes of a hit's target whose health has run out: the player's revivable commanders
// and the sect's revivable commander and boss are knocked out and keep their buffs (the boss
// may stand up again at once); another revivable unit loses its buffs and is knocked out unless
// the hit was critical; everything else dies and is disintegrated. The item is the killer,
// credited with the kill (none for a trap or a damage over time).
class TaskINodeSkillableKill : public Blackbox::Tasks::TaskItem<Entities::INodePlayer*> {
public:
    TaskINodeSkillableKill(Entities::INodePlayer* killer, std::shared_ptr<const Grids::IHitInfo> hitInfo);

    // Resolves the kill even when the target still has health; a unit that a plain hit would only
    // knock out dies.
    TaskINodeSkillableKill& SetForceSkill();

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Raised once per resolved kill or knock-out, before the knock-out or the disintegration;
    // listeners remove themselves when they stop listening.
    static inline Brasswick::Delegates::Event<const Grids::IHitInfo&> OnExecute;

private:
    Brasswick::Engine::Routine Kill(Entities::INodeDestroyable* target);
    Brasswick::Engine::Routine KillRevivableForgewright(Entities::INodeDestroyable* unit);
    Brasswick::Engine::Routine KillRevivableKyrathiBoss(Entities::INodeDestroyable* unit);
    Brasswick::Engine::Routine End(bool refresh);

    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    bool forceKill = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
