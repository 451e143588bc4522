/*
 * Ties a commander's battle record to the persistent record behind its entity. Set-up pulls
 * identity, look and statistics from there, Initialize starts the statistics listening, and a
 * restore pushes the saved look back and moves the listening over to the loaded record. Both
 * records point at the same statistics container where the persistent one has it, so counts reach
 * it directly.
 */
#include "entities/NodeForgewrightData.h"

#include "config/IntExtensions.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

namespace {

Hub::ForgewrightData* PersistentRecordOf(IEntity* entity)
{
    // A null entity or one that is no commander gives null, which callers treat as having no
    // persistent record.
    auto* commander = dynamic_cast<Forgewright*>(entity);
    return commander ? commander->data.get() : nullptr;
}

} // namespace

void NodeForgewrightData::SetupKind(const EntityControllableDataBase* definition)
{
    NodeControllableHackerData::SetupKind(definition);
    // The identity first, so that a warning below can name the commander.
    if (const auto* identity = dynamic_cast<const ForgewrightDataBase*>(definition)) {
        firstname = identity->firstname;
        lastname = identity->lastname;
        level = identity->level;
        xp = identity->xp;
    }
    Hub::ForgewrightData* persistent = PersistentRecordOf(entity);
    if (persistent) info = persistent->GetInfo();
    // Tests the member rather than the persistent record, so a look already held still gives its
    // portraits when there is no persistent record.
    if (info) {
        TakeAvatars(*info);
    } else if (persistent) {
        Brasswick::Engine::Log::Warning(Describe() + ": no commander info (field 'info') resolves; the portraits stay as they were");
    }
    // This can leave the statistics null when the persistent record has none; Initialize then
    // makes a container.
    if (persistent) statistics = persistent->statistics;
}

void NodeForgewrightData::Initialize(NodeForgewright* unit)
{
    // The unit record's initialise ends with a new empty buff container.
    NodeControllableData::Initialize(unit);
    // A container made here belongs to the battle record alone and is not handed to the persistent
    // one.
    if (!statistics) statistics = std::make_shared<Hub::ForgewrightStatsContainer>();
    statistics->Listen(unit);
}

void NodeForgewrightData::InjectKind(NodeControllableData& old, NodeControllableData& loaded)
{
    NodeControllableHackerData::InjectKind(old, loaded);
    auto* oldData = dynamic_cast<NodeForgewrightData*>(&old);
    auto* newData = dynamic_cast<NodeForgewrightData*>(&loaded);
    if (!newData) return;
    Hub::ForgewrightData* persistent = PersistentRecordOf(newData->entity);
    if (!newData->info) {
        Brasswick::Engine::Log::Warning(newData->Describe() +
                                        ": the saved commander info (field 'info') does not resolve; the portraits and the "
                                        "persistent record keep theirs");
    } else if (persistent) {
        persistent->info = newData->info;
        newData->TakeAvatars(*newData->info);
    }
    // Done before the listening starts below, so that the shared container is the one that
    // listens, not the copy read from the save.
    if (persistent && persistent->statistics) newData->statistics = persistent->statistics;
    // Must come before Listen: old and loaded records may hold the same container, and stopping it
    // afterwards would silence the loaded record too.
    if (oldData && oldData->statistics) oldData->statistics->Unlisten();
    if (newData->statistics) {
        auto* commander = dynamic_cast<Forgewright*>(newData->entity);
        // The entity's own component is preferred; the loaded record's node serves only when there
        // is no commander entity.
        NodeForgewright* unit = commander ? commander->GetNodeComponent() : dynamic_cast<NodeForgewright*>(newData->node);
        newData->statistics->Listen(unit);
    }
}

void NodeForgewrightData::TakeAvatars(const Hub::ForgewrightInfo& look)
{
    sprAvatar = look.avatarEnabled;
    sprAvatarDisabled = look.avatarDisabled;
    matAvatar = look.matAvatar;
}

std::string NodeForgewrightData::Describe() const
{
    return "Commander '" + GetName() + "'";
}

void NodeForgewrightData::AddXP(int value)
{
    // With xp at 2147483600, adding 100 gives 2147483647 instead of overflowing.
    xp = Boot::IntExtensions::SaturatedAdd(xp, value);
}

std::string NodeForgewrightData::GetName() const
{
    // With both names empty this is a single space, not an empty string.
    return firstname + " " + lastname;
}

void NodeForgewrightData::Serialize(Brasswick::Engine::Archive& archive)
{
    NodeControllableHackerData::Serialize(archive);
    archive.Field("firstname", firstname);
    archive.Field("lastname", lastname);
    archive.Field("level", level);
    archive.Field("xp", xp);
    // After a restore this saved copy stays in use only if the persistent record has no
    // statistics.
    archive.Field("statistics", statistics);
    archive.Field("info", info);
}

} // namespace Cindral::Dungeon::Entities
