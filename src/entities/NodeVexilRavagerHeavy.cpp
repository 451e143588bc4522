/*
 * Gives the heavy unit two places in each turn, a move sound and a load task of its own. The
 * constructor creates the record type that AcceptsData later tests for, PrepareKind makes the
 * sound and OnDestroy stops it.
 */
#include "entities/NodeVexilRavagerHeavy.h"

#include "entities/VexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/buffs/TaskLoadDataNodeVexilRavagerHeavy.h"

#include <initializer_list>

namespace Cindral::Dungeon::Entities {

NodeVexilRavagerHeavy::NodeVexilRavagerHeavy()
{
    data = std::make_shared<NodeVexilRavagerHeavyData>();
}

NodeVexilRavagerHeavy::~NodeVexilRavagerHeavy() = default;

void NodeVexilRavagerHeavy::Setup(VexilRavagerHeavy* entity)
{
    SetupFrom(entity, "NodeVexilRavagerHeavy");
}

std::vector<std::shared_ptr<Battle::TurnEntityControllable>> NodeVexilRavagerHeavy::GetTurnEntityControllables()
{
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> entries;
    // One entry object per initiative, both for this unit, in the order of the list; each call
    // builds new ones.
    for (const int initiative : {FIRST_INITIATIVE, SECOND_INITIATIVE}) {
        entries.push_back(std::make_shared<Battle::TurnEntityControllable>(this));
        entries.back()->SetInitiative(initiative);
    }
    return entries;
}

void NodeVexilRavagerHeavy::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, &GetFmodAttachable());
}

void NodeVexilRavagerHeavy::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // Tested because a node destroyed before PrepareKind has no sound to stop.
    if (sfxMoveEvent) sfxMoveEvent->Stop(MOVE_STOP_FADE);
}

bool NodeVexilRavagerHeavy::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // A record of another type, the lighter ravager's included, casts to null and is refused.
    return dynamic_cast<const NodeVexilRavagerHeavyData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilRavagerHeavy::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilRavagerHeavy>(this);
}

} // namespace Cindral::Dungeon::Entities
