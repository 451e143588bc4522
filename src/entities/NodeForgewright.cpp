/*
 * Runs the commander's unit around its own record type: the constructor makes the record, Setup
 * insists on it before binding the entity, and initialisation starts its statistics listening for
 * this unit. Preparation makes the two footstep loops, and OnDestroy undoes both, ending the
 * listening and then stopping and releasing the loops.
 */
#include "entities/NodeForgewright.h"

#include "entities/Forgewright.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeForgewrightExtensions.h"
#include "framework/sound/FmodEventInstance.h"
#include "hub/ForgewrightStatsContainer.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskLoadDataNodeForgewright.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

NodeForgewright::NodeForgewright()
{
    data = std::make_shared<NodeForgewrightData>();
}

NodeForgewright::~NodeForgewright() = default;

void NodeForgewright::Setup(Forgewright* entity)
{
    // Checked before SetupFrom, so a wrong record type fails before the entity is bound.
    if (!GetNodeForgewrightData()) throw std::logic_error("NodeForgewright: no commander data record to set up");
    SetupFrom(entity, "NodeForgewright");
}

std::string NodeForgewright::GetName() const
{
    const auto record = GetNodeForgewrightData();
    return record ? record->GetName() : std::string();
}

std::shared_ptr<NodeForgewrightData> NodeForgewright::GetNodeForgewrightData() const
{
    // The result shares ownership with data, and is null when data is empty or of another type.
    return std::dynamic_pointer_cast<NodeForgewrightData>(data);
}

bool NodeForgewright::CanUseTacticalPoint() const
{
    return NodeForgewrightExtensions::ExtraMovementUsesTacticalPoints();
}

bool NodeForgewright::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeForgewrightData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeForgewright::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeForgewright>(this);
}

void NodeForgewright::PrepareKind()
{
    // The event gets a bare pointer to the sound side, which lives in the base class and so
    // outlives this member during destruction.
    sfxMechalegsMoveEvent1 = std::make_unique<Brasswick::Sound::FmodEventInstance>(sfxMechalegsMovePath1, &GetFmodAttachable());
    sfxMechalegsMoveEvent2 = std::make_unique<Brasswick::Sound::FmodEventInstance>(sfxMechalegsMovePath2, &GetFmodAttachable());
}

void NodeForgewright::InitializeKind()
{
    GetNodeForgewrightData()->Initialize(this);
}

void NodeForgewright::OnEnable()
{
    const auto record = GetNodeForgewrightData();
    if (!record) return;
    // A record not yet set up has no commander entity; the cast then gives null and the model is
    // left alone.
    if (auto* commander = dynamic_cast<Forgewright*>(record->entity)) commander->RefreshModel();
}

void NodeForgewright::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // The statistics can be shared with the persistent record and outlive the unit, so they must
    // stop listening to it here.
    if (const auto record = GetNodeForgewrightData(); record && record->statistics) record->statistics->Unlisten();
    // The loops go with the unit: a fade cut short by that still lets the event fade out (its
    // release is the same 0.2 s). Released in order, the first then the second.
    if (sfxMechalegsMoveEvent1) sfxMechalegsMoveEvent1->Stop(0.2f);
    // Preparation may not have run, so either loop can be null.
    if (sfxMechalegsMoveEvent2) sfxMechalegsMoveEvent2->Stop(0.2f);
    sfxMechalegsMoveEvent1.reset();
    sfxMechalegsMoveEvent2.reset();
}

} // namespace Cindral::Dungeon::Entities
