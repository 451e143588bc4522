/*
 * Gives a unit two places in each turn and a move sound that lasts as long as the node. The
 * constructor creates the record type that AcceptsData later tests for, PrepareKind makes the
 * sound and OnDestroy stops it.
 */
#include "entities/NodeVexilRavager.h"

#include "entities/VexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/buffs/TaskLoadDataNodeVexilRavager.h"

#include <initializer_list>

namespace Cindral::Dungeon::Entities {

NodeVexilRavager::NodeVexilRavager()
{
    data = std::make_shared<NodeVexilRavagerData>();
}

// Defaulted here because deleting sfxMoveEvent needs the complete FmodEventInstance, which the
// header only forward-declares.
NodeVexilRavager::~NodeVexilRavager() = default;

void NodeVexilRavager::Setup(VexilRavager* entity)
{
    SetupFrom(entity, "NodeVexilRavager");
}

std::vector<std::shared_ptr<Battle::TurnEntityControllable>> NodeVexilRavager::GetTurnEntityControllables()
{
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> entries;
    // Two separate entries point at this same unit, one per initiative. They are new objects on
    // each call, so entries from two calls cannot be matched by pointer.
    for (const int initiative : {FIRST_INITIATIVE, SECOND_INITIATIVE}) {
        entries.push_back(std::make_shared<Battle::TurnEntityControllable>(this));
        entries.back()->SetInitiative(initiative);
    }
    return entries;
}

void NodeVexilRavager::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, &GetFmodAttachable());
}

void NodeVexilRavager::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // The sound is null if the node is destroyed before PrepareKind has run.
    if (sfxMoveEvent) sfxMoveEvent->Stop(MOVE_STOP_FADE);
}

bool NodeVexilRavager::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilRavagerData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilRavager::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilRavager>(this);
}

} // namespace Cindral::Dungeon::Entities
