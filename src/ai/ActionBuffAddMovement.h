#pragma once

#include "ai/ActionINodeSkillable.h"
#include "ai/NodeRef.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::AI {

// Doubles the unit's movement range until the end of its turn: a new movement buff of one turn
// holding one x2 modifier of the maximum movement range, added through the buff task. Fails
// when the unit takes no buffs.
class ActionBuffAddMovement : public ActionINodeSkillable {
public:
    static constexpr float RANGE_FACTOR = 2.0f;

protected:
    void OnStart() override;
    bool IsFailure() override { return !nodeBuffable; }
    Brasswick::Engine::Routine Task() override;

    NodeRef<Entities::INodeBuffable> nodeBuffable;
};

} // namespace Cindral::Dungeon::AI
