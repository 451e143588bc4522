#include "entities/NodeVexilOrrivaxFireballMoveable.h"

#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballMoveableData.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Entities {

NodeVexilOrrivaxFireballMoveable::NodeVexilOrrivaxFireballMoveable()
    : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
    data = std::make_shared<NodeVexilOrrivaxFireballMoveableData>();
}

NodeVexilOrrivaxFireballMoveable::~NodeVexilOrrivaxFireballMoveable() = default;

void NodeVexilOrrivaxFireballMoveable::Setup(VexilOrrivaxFireballMoveable* entity)
{
    SetupFrom(entity, "NodeVexilOrrivaxFireballMoveable");
}

bool NodeVexilOrrivaxFireballMoveable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilOrrivaxFireballMoveableData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
