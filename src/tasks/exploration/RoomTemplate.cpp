/*
 * Turns the scene fields of a room layout into a RoomTemplateData with its list of battle
 * objectives. The work is done in two passes: LoadFields builds the objectives and keeps the
 * object paths they name as text, and CheckFieldPaths later replaces those paths with components
 * found below this object. The passes are tied together by index, as an objective has the same
 * place in the JSON list, in data.objectives and in partPaths. Errors go through the field
 * reader's Fail, and the code after each such call relies on it not returning.
 */
#include "tasks/exploration/RoomTemplate.h"

#include "entities/IAreaTrigger.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeVexilProps.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveDestroyOthrin.h"
#include "hub/ObjectiveGoToPosition.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "hub/ObjectiveKillVelkhor.h"
#include "hub/ObjectiveScanDestroyOthrin.h"
#include "hub/ObjectiveSurvive.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/interactive/TriggerableTasks.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace Cindral::Dungeon::Exploration {

namespace {

using Brasswick::Engine::FieldReader;

// Messages count from 1 while the code counts from 0: index 0 gives "objective 1: ".
std::string Where(std::size_t index) { return "objective " + std::to_string(index + 1) + ": "; }

// "tasks": [{"class": "<triggerable task>"}, ...], run in order once the objective is complete.
void ReadTasks(const FieldReader& fields, const nlohmann::json& entry, std::size_t index, Hub::ObjectiveBattle& objective)
{
    const auto found = entry.find("tasks");
    // Without the key the objective's tasks stay as constructed, and CheckFieldPaths skips an
    // objective whose tasks are unset. An empty list is different: it assigns an empty set of
    // tasks.
    if (found == entry.end()) return;
    if (!found->is_array()) fields.Fail("objectives", Where(index) + "\"tasks\" must be a list of triggerable tasks");
    std::vector<std::shared_ptr<Battle::Tasks::ITaskTriggerable>> tasks;
    for (std::size_t i = 0; i < found->size(); ++i) {
        // The task loader reads a named field from a FieldReader, so the bare list element is
        // wrapped as the field "task". The reader's context carries the objective and task
        // numbers, so an error inside the second task of the first objective is reported under
        // objective 1, "tasks" 2.
        const nlohmann::json holder = nlohmann::json::object({{"task", (*found)[i]}});
        const FieldReader reader(holder, fields.Context() + ": field 'objectives': " + Where(index) + "\"tasks\" " +
                                             std::to_string(i + 1));
        if (!(*found)[i].is_object()) reader.Fail("task", "expected {\"class\": <task>}");
        tasks.push_back(Interactive::Tasks::TriggerableTasks::Load(reader, "task"));
    }
    objective.tasks = std::move(tasks);
}

std::string ReadText(const FieldReader& fields, const nlohmann::json& entry, std::size_t index, const char* name)
{
    const auto found = entry.find(name);
    // A missing key gives an empty text, so a caller that must tell missing from empty has to test
    // for the key itself.
    if (found == entry.end()) return {};
    if (!found->is_string()) fields.Fail("objectives", Where(index) + "\"" + name + "\" must be a text");
    return found->get<std::string>();
}

std::vector<std::string> ReadPaths(const FieldReader& fields, const nlohmann::json& entry, std::size_t index,
                                   const char* name)
{
    std::vector<std::string> paths;
    const auto found = entry.find(name);
    if (found == entry.end()) return paths;
    if (!found->is_array()) fields.Fail("objectives", Where(index) + "\"" + name + "\" must be a list of object paths");
    for (const nlohmann::json& path : *found) {
        // One bad element fails the whole list. The type is tested first, since get on a value
        // that is not a string would throw the JSON library's own error without naming the
        // objective.
        if (!path.is_string() || path.get<std::string>().empty()) {
            fields.Fail("objectives", Where(index) + "\"" + name + "\" must be a list of object paths");
        }
        paths.push_back(path.get<std::string>());
    }
    return paths;
}

} // namespace

void RoomTemplate::LoadFields(const FieldReader& fields)
{
    // Everything is gathered in locals and moved into the members at the end, so a load that fails
    // part way leaves data and partPaths as they were.
    RoomTemplateData read;
    read.roomTemplate = static_cast<RoomTemplateData::TEMPLATE>(fields.GetInt("template", 0));
    read.awakeningConstraint = fields.GetBool("awakeningConstraint", false);
    read.awakeningConstraintValue = fields.GetInt("awakeningConstraintValue", 0);
    read.armyCapacityConstraint = fields.GetBool("armyCapacityConstraint", false);
    read.armyCapacityConstraintValue = fields.GetInt("armyCapacityConstraintValue", 0);
    read.onlyForTesting = fields.GetBool("onlyForTesting", false);
    // Set only when the field is present, so a layout without it keeps the value RoomTemplateData
    // starts with rather than an explicit 0.
    if (fields.Has("baseYCameraRotation")) read.baseYCameraRotation = fields.GetFloat("baseYCameraRotation", 0.0f);
    std::vector<PartPaths> parts;

    if (fields.Has("objectives")) {
        const nlohmann::json& list = fields.Json().at("objectives");
        if (!list.is_array()) fields.Fail("objectives", "expected a list");
        for (const nlohmann::json& entry : list) {
            // Each entry that gets through the loop adds exactly one objective, so the current
            // size is also the entry's index in the JSON list.
            const std::size_t index = read.objectives.size();
            // An entry that is not an object has no keys to search, so end() stands in for the
            // result. The condition below tests is_object first and does not look at the iterator
            // in that case.
            const auto guidText = entry.is_object() ? entry.find("guid") : entry.end();
            Brasswick::Engine::Guid guid;
            if (!entry.is_object() || guidText == entry.end() || !guidText->is_string() ||
                !Brasswick::Engine::Guid::TryParse(guidText->get<std::string>(), guid)) {
                fields.Fail("objectives", "every objective needs a GUID text as \"guid\"");
            }
            const std::string kind = entry.contains("$type") ? ReadText(fields, entry, index, "$type") : std::string();
            // Notes the paths under this objective's index and field name for CheckFieldPaths. An
            // entry is added even when the key is missing; its empty list then clears the
            // objective's parts there.
            const auto paths = [&](const char* name) {
                parts.push_back({index, name, ReadPaths(fields, entry, index, name)});
            };
            std::shared_ptr<Hub::ObjectiveBattle> objective;
            // Tests for the key rather than for an empty kind: an entry without "$type" is a plain
            // ObjectiveBattle, while "$type": "" falls through to the unknown kind error.
            if (!entry.contains("$type")) {
                objective = std::make_shared<Hub::ObjectiveBattle>();
            } else if (kind == "ObjectiveDestroyOthrin") {
                objective = std::make_shared<Hub::ObjectiveDestroyOthrin>();
                paths("destroyables");
            } else if (kind == "ObjectiveGoToPosition") {
                objective = std::make_shared<Hub::ObjectiveGoToPosition>();
                paths("areaTriggers");
            } else if (kind == "ObjectiveGoToPositionAllUnits") {
                // Held by its own type first, because objectiveAreaName is set through that type
                // before the pointer is stored as the base.
                auto exit = std::make_shared<Hub::ObjectiveGoToPositionAllUnits>();
                exit->objectiveAreaName = ReadText(fields, entry, index, "objectiveAreaName");
                objective = exit;
                paths("areaTriggers");
            } else if (kind == "ObjectiveKillAllEnemies") {
                objective = std::make_shared<Hub::ObjectiveKillAllEnemies>();
            } else if (kind == "ObjectiveKillVelkhor") {
                objective = std::make_shared<Hub::ObjectiveKillVelkhor>();
            } else if (kind == "ObjectiveScanDestroyOthrin") {
                objective = std::make_shared<Hub::ObjectiveScanDestroyOthrin>();
                paths("props");
            } else if (kind == "ObjectiveSurvive") {
                auto survive = std::make_shared<Hub::ObjectiveSurvive>();
                const auto turns = entry.find("nbFullTurn");
                if (turns != entry.end()) {
                    // The range is checked as long long before the value is narrowed to int, so a
                    // huge number is refused instead of wrapping. 0 and 1000000 both pass; 3.0
                    // does not, as JSON holds it as a floating-point number. Without the key
                    // nbFullTurn keeps its default.
                    if (!turns->is_number_integer() || turns->get<long long>() < 0 || turns->get<long long>() > 1000000) {
                        fields.Fail("objectives", Where(index) + "\"nbFullTurn\" must be a whole number of turns, not negative");
                    }
                    survive->nbFullTurn = turns->get<int>();
                }
                objective = survive;
            } else {
                // No objective has been made on this branch, so the lines below, which use the
                // pointer, must not be reached.
                fields.Fail("objectives", Where(index) + "unknown objective kind '" + kind + "'");
            }
            objective->guid = guid;
            objective->objectiveName = ReadText(fields, entry, index, "objectiveName");
            ReadTasks(fields, entry, index, *objective);
            read.objectives.push_back(std::move(objective));
        }
    }
    // Checks the data as a whole, once all the fields and objectives are in, and before the
    // members are replaced.
    if (const auto problem = read.FindProblem()) fields.Fail(problem->field, problem->text);
    data = std::move(read);
    partPaths = std::move(parts);
}

// Must run after LoadFields with the same fields, since it pairs the JSON entries with the
// objectives by index. Though const, it changes the objectives: data holds them by shared pointer,
// so their tasks and part lists can still be filled in.
void RoomTemplate::CheckFieldPaths(const FieldReader& fields) const
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    // The objectives' tasks that name parts of the room find them below the layout's object.
    const nlohmann::json* list = fields.Has("objectives") ? &fields.Json().at("objectives") : nullptr;
    // Stops at the shorter of the two lists, and at once when the layout has no "objectives"
    // field.
    for (std::size_t index = 0; list && index < data.objectives.size() && index < list->size(); ++index) {
        const auto& tasks = data.objectives[index]->tasks;
        const auto found = (*list)[index].find("tasks");
        if (!tasks || found == (*list)[index].end()) continue;
        for (std::size_t i = 0; i < tasks->size() && i < found->size(); ++i) {
            // Wrapped and labelled as in ReadTasks, so errors found in this pass name the same
            // place as errors found while loading.
            const nlohmann::json holder = nlohmann::json::object({{"task", (*found)[i]}});
            const FieldReader reader(holder, fields.Context() + ": field 'objectives': " + Where(index) + "\"tasks\" " +
                                                 std::to_string(i + 1));
            // The check comes before the resolving, so a bad path is reported against its field
            // before the task's paths are looked up.
            Interactive::Tasks::TriggerableTasks::CheckFieldPaths((*tasks)[i].get(), reader, "task", owner);
            Interactive::Tasks::TriggerableTasks::ResolvePaths((*tasks)[i].get(), owner);
        }
    }
    for (const PartPaths& part : partPaths) {
        if (part.index >= data.objectives.size()) continue;
        const std::shared_ptr<Hub::ObjectiveBattle>& objective = data.objectives[part.index];
        // Finds the object at a path and its component of type T, failing with a separate message
        // for a missing object and for one without the component. T appears only in the return
        // type and cannot be deduced, which is why the calls below spell out operator() with the
        // type.
        const auto find = [&]<class T>(const std::string& path, const char* what) -> T* {
            Brasswick::Engine::GameObject* found = owner.FindChild(path);
            if (!found) {
                fields.Fail("objectives", Where(part.index) + "\"" + part.field + "\": no object '" + path + "' below '" +
                                              owner.Name() + "'");
            }
            T* typed = found->GetComponent<T>();
            if (!typed) {
                fields.Fail("objectives", Where(part.index) + "\"" + part.field + "\": object '" + path + "' below '" +
                                              owner.Name() + "' has no " + what);
            }
            return typed;
        };
        // The objective's actual type decides which list the paths fill and which component they
        // need. Each branch clears its list first, so running the check again replaces the parts
        // instead of adding them twice. Parts keep the order of their paths, and a path named
        // twice is added twice.
        if (auto destroy = std::dynamic_pointer_cast<Hub::ObjectiveDestroyOthrin>(objective)) {
            destroy->destroyables.clear();
            for (const std::string& path : part.paths) {
                destroy->destroyables.push_back(find.template operator()<Entities::INodeDestroyable>(path, "destroyable"));
            }
        } else if (auto goTo = std::dynamic_pointer_cast<Hub::ObjectiveGoToPosition>(objective)) {
            goTo->areaTriggers.clear();
            for (const std::string& path : part.paths) {
                goTo->areaTriggers.push_back(find.template operator()<Entities::IAreaTrigger>(path, "area trigger"));
            }
        } else if (auto exit = std::dynamic_pointer_cast<Hub::ObjectiveGoToPositionAllUnits>(objective)) {
            exit->areaTriggers.clear();
            for (const std::string& path : part.paths) {
                exit->areaTriggers.push_back(find.template operator()<Entities::IAreaTrigger>(path, "area trigger"));
            }
        } else if (auto scan = std::dynamic_pointer_cast<Hub::ObjectiveScanDestroyOthrin>(objective)) {
            scan->props.clear();
            for (const std::string& path : part.paths) {
                scan->props.push_back(find.template operator()<Entities::NodeVexilProps>(path, "enemy prop"));
            }
        }
    }
}

} // namespace Cindral::Dungeon::Exploration
