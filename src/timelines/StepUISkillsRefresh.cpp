#include "timelines/StepUISkillsRefresh.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillsRefresh::StepUISkillsRefresh(Entities::INode* node) : StepUnitNoted("StepUISkillsRefresh", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
