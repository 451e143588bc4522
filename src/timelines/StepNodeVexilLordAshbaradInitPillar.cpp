#include "timelines/StepNodeVexilLordAshbaradInitPillar.h"

#include "entities/NodeVexilLordAshbarad.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilLordAshbaradInitPillar::StepNodeVexilLordAshbaradInitPillar(Entities::NodeVexilLordAshbarad* lord)
    : StepNoted("StepNodeVexilLordAshbaradInitPillar " + (lord ? Config::NodeName::Of(lord) : std::string("(none)")))
{
}

} // namespace Cindral::Dungeon::Timelines
