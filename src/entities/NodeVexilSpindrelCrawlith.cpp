/*
 * Adds a move sound to the crawlith's node and pairs it with the record type of its kind. The
 * sound is created during preparation, attached to the node's FMOD attachable, and stopped with a
 * fade on destruction.
 */
#include "entities/NodeVexilSpindrelCrawlith.h"

#include "entities/VexilSpindrelCrawlith.h"
#include "entities/NodeVexilSpindrelCrawlithData.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSpindrelCrawlith::NodeVexilSpindrelCrawlith()
{
    data = std::make_shared<NodeVexilSpindrelCrawlithData>();
}

NodeVexilSpindrelCrawlith::~NodeVexilSpindrelCrawlith() = default;

void NodeVexilSpindrelCrawlith::Setup(VexilSpindrelCrawlith* entity)
{
    SetupFrom(entity, "NodeVexilSpindrelCrawlith");
}

void NodeVexilSpindrelCrawlith::PrepareKind()
{
    // The base preparation runs first, before the attachable is handed to the sound event.
    NodeControllableFmodAttachable::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, &GetFmodAttachable());
}

void NodeVexilSpindrelCrawlith::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // The pointer is still null if the node is destroyed before it was prepared.
    if (sfxMoveEvent) sfxMoveEvent->Stop(STOP_FADE);
}

bool NodeVexilSpindrelCrawlith::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSpindrelCrawlithData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
