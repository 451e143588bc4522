/*
 * Gives the Brulgoth troop its own record and a looping move sound that preparation creates
 * against the unit's attachable part and destruction fades out.
 */
#include "entities/NodeBrulgoth.h"

#include "entities/Brulgoth.h"
#include "entities/NodeBrulgothData.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Entities {

NodeBrulgoth::NodeBrulgoth()
{
    data = std::make_shared<NodeBrulgothData>();
}

NodeBrulgoth::~NodeBrulgoth() = default;

void NodeBrulgoth::Setup(Brulgoth* entity)
{
    SetupFrom(entity, "NodeBrulgoth");
}

void NodeBrulgoth::PrepareKind()
{
    // The base prepares first, so the attachable handed to the sound belongs to an already
    // prepared unit.
    NodeControllableFmodAttachable::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, &GetFmodAttachable());
}

void NodeBrulgoth::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // A unit destroyed before its preparation has no sound to stop.
    if (sfxMoveEvent) sfxMoveEvent->Stop(MOVE_STOP_FADE);
}

bool NodeBrulgoth::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeBrulgothData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
