/*
 * Gives the lord its own record type and ties a move sound to the node's life: PrepareKind makes
 * it on the node's attachable and OnDestroy stops it with a fade.
 */
#include "entities/NodeVexilLordMorkhal.h"

#include "entities/VexilLordMorkhal.h"
#include "entities/NodeVexilLordMorkhalData.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Entities {

NodeVexilLordMorkhal::NodeVexilLordMorkhal()
{
    data = std::make_shared<NodeVexilLordMorkhalData>();
}

// Defaulted here because the header only forward-declares FmodEventInstance, which unique_ptr must
// see complete to delete.
NodeVexilLordMorkhal::~NodeVexilLordMorkhal() = default;

void NodeVexilLordMorkhal::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, &GetFmodAttachable());
}

void NodeVexilLordMorkhal::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    if (sfxMoveEvent) sfxMoveEvent->Stop(MOVE_STOP_FADE);
}

void NodeVexilLordMorkhal::Setup(VexilLordMorkhal* entity)
{
    SetupFrom(entity, "NodeVexilLordMorkhal");
}

bool NodeVexilLordMorkhal::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilLordMorkhalData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
