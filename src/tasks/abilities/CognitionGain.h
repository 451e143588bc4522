#pragma once

#include "platform/routines/Routine.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INode;
}
namespace Cindral::Dungeon::Grids {
class IHitInfoDamage;
}
namespace Cindral::Dungeon::Timelines {
class StepHUDINodeTextInfoShow;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// What the abilities that fill the cognition gauge share: the gauge's room, the draw of an
// amount from a rule's values, the gain given to the player's side, and the texts in the
// cognition colour over the owner.
class CognitionGain {
public:
    // The gauge size minus the points held.
    static int Room();
    static bool IsFull();

    // One draw in each value's current range, bounds included, summed; null entries skipped.
    static int Draw(const std::vector<const Grids::IHitInfoDamage*>& values);
    // The values of the skill's first rule; none (and one content error naming the skill) when
    // the rule has none.
    static std::vector<const Grids::IHitInfoDamage*> RuleValues(const Data::ISkill* skill);
    // The skill lacks the value its ability reads: one content error naming it.
    static void ReportMissingValue(const Data::ISkill* skill);

    // A 1.3 s text over the unit whose line 3 is the term, without a parameter.
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> OwnerText(Entities::INode* owner, const char* term);
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> GainText(Entities::INode* owner, int amount);
    // The refusal of a full gauge, naming the points that would have come.
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> FullText(Entities::INode* owner, int amount);
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> NothingToCollectText(Entities::INode* owner);
    // The text kept until hidden whose line 1 is the gain of `amount`, over the unit.
    static std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> PreviewText(Entities::INode* node, int amount);

    // The points given to the player's side through the point task, to its end: the gauge takes
    // at most its room.
    static Brasswick::Engine::Routine Give(Blackbox::Tasks::Task& task, int amount);
    // The extraction effect at the owner's centre, the gain text of `amount` over it, 1.3 s.
    static void AppendShown(Blackbox::Tasks::Task& task, Entities::INode* owner, int amount);

    static constexpr float kTextDuration = 1.3f;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
