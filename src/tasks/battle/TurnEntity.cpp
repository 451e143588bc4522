/*
 * Holds the shared behaviour of turn entries: gating their tasks, saving their counters and
 * turning units into GUID text and back. The GetTask methods ask the virtual CanExecute first and
 * then the matching CreateTask method of the kind. Kinds bound to a unit save only its GUID text
 * and look the unit up again after loading.
 */
#include "tasks/battle/TurnEntity.h"

#include "blackbox/ITask.h"
#include "platform/serialization/Archive.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/util/Guid.h"
#include "saves/SaveChecks.h"
#include "saves/UniqueId.h"

namespace Cindral::Dungeon::Battle {

// A null result has two meanings here and in the two methods below: the entry cannot execute now,
// or its kind has no task for this step.
std::shared_ptr<Blackbox::Tasks::ITask> TurnEntity::GetTaskBegin()
{
    return CanExecute(nbExecuted) ? CreateTaskBegin() : nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntity::GetTask()
{
    return CanExecute(nbExecuted) ? CreateTask() : nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntity::GetTaskEnd()
{
    return CanExecute(nbExecuted) ? CreateTaskEnd() : nullptr;
}

void TurnEntity::Serialize(Brasswick::Engine::Archive& archive)
{
    // Initiative goes without a sign check because negative values are legal; TurnEntityEndTurn
    // uses one.
    archive.Field("initiative", initiative);
    archive.Field("isExecuted", isExecuted);
    Saves::SaveChecks::NotNegative(archive, "nbExecuted", nbExecuted);
    archive.Field("delayed", delayed);
    // A rank among the delayed entries; the battle record checks it against their count.
    Saves::SaveChecks::NotNegative(archive, "delayedIndex", delayedIndex);
}

std::string TurnEntity::UnitGuidText(Entities::INode* unit)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
    return id ? id->GetGuid().ToString() : Brasswick::Engine::Guid().ToString();
}

Brasswick::Engine::Guid TurnEntity::ParseUnitGuid(const std::string& text)
{
    Brasswick::Engine::Guid wanted;
    // The reset gives the empty GUID whatever a failed parse left in the variable.
    if (!Brasswick::Engine::Guid::TryParse(text, wanted)) wanted = Brasswick::Engine::Guid();
    return wanted;
}

void TurnEntity::SerializeUnitGuid(Brasswick::Engine::Archive& archive, const char* name, std::string& text)
{
    archive.Field(name, text);
    Brasswick::Engine::Guid parsed;
    // Tested only when reading, once Field has filled the text; the parsed value itself is
    // dropped.
    if (archive.IsReading() && !Brasswick::Engine::Guid::TryParse(text, parsed)) {
        archive.Fail(std::string(name) + ": " + Saves::SaveChecks::Show(text) + " is not a GUID");
    }
}

} // namespace Cindral::Dungeon::Battle
