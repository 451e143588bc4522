/*
 * Gives the scythid's node its record type and its move sound, which is created in preparation and
 * faded out on destruction, each time after the base class has done its own part.
 */
#include "entities/NodeVexilSpindrelScythid.h"

#include "entities/VexilSpindrelScythid.h"
#include "entities/NodeVexilSpindrelScythidData.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSpindrelScythid::NodeVexilSpindrelScythid()
{
    data = std::make_shared<NodeVexilSpindrelScythidData>();
}

// Defaulted where FmodEventInstance is a complete type, as the unique_ptr member requires for
// deletion.
NodeVexilSpindrelScythid::~NodeVexilSpindrelScythid() = default;

void NodeVexilSpindrelScythid::Setup(VexilSpindrelScythid* entity)
{
    SetupFrom(entity, "NodeVexilSpindrelScythid");
}

void NodeVexilSpindrelScythid::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, &GetFmodAttachable());
}

void NodeVexilSpindrelScythid::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // Skipped when preparation never ran and no sound was made.
    if (sfxMoveEvent) sfxMoveEvent->Stop(STOP_FADE);
}

bool NodeVexilSpindrelScythid::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSpindrelScythidData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
