#include "timelines/StepUISkillsBuffRefresh.h"

#include "entities/INode.h"

namespace Cindral::Dungeon::Timelines {

StepUISkillsBuffRefresh::StepUISkillsBuffRefresh(Entities::INode* node) : StepUnitNoted("StepUISkillsBuffRefresh", node), node(node) {}

} // namespace Cindral::Dungeon::Timelines
