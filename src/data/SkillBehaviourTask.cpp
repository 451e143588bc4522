/*
 * Turns a skill's stored templates into fresh tasks and actions, and saves each template as
 * nothing but its class name. On reading, a name is looked up in the task or action table and the
 * object made is kept if it suits the field. On request, the same table makes another object like
 * the template; tasks are then set up with owner and skill, while actions are not. State set on a
 * template is therefore neither saved nor carried into what the getters return.
 */
#include "data/SkillBehaviourTask.h"

#include "actions/AttackActionTypes.h"
#include "actions/IActionNodeForgewrightAttack.h"
#include "blackbox/BlackboxText.h"
#include "data/ISkill.h"
#include "data/SkillData.h"
#include "entities/INodeSkillable.h"
#include "hub/Canticle.h"
#include "platform/serialization/Archive.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "tasks/unitturn/ITaskNodeSkillablePrepare.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/SkillTaskTypes.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Cindral::Dungeon::Data {

namespace {

using UnitTurn::Tasks::ITaskNodeSkillable;
using UnitTurn::Tasks::SkillTaskTypes;

// One template as its class name. Reading makes a default object of the class named, through
// the closed table `create`, and keeps it only when it is of the field's kind `Slot`.
template <class Slot, class Made>
void TemplateField(Brasswick::Engine::Archive& archive, std::string_view field, std::shared_ptr<Slot>& slot,
                   std::shared_ptr<Made> (*create)(std::string_view), std::string_view kinds)
{
    std::optional<std::string> name;
    if (archive.IsWriting()) {
        // Dereferencing makes typeid report the object's own class instead of the field's kind. An
        // empty slot writes an absent name.
        if (slot) name = Blackbox::BlackboxText::TypeName(typeid(*slot));
        archive.Field(field, name);
        return;
    }
    archive.Field(field, name);
    // Cleared first, so an absent or empty name leaves the slot null instead of keeping an earlier
    // template.
    slot.reset();
    if (!name || name->empty()) return;
    const std::string shown = std::string(field) + ": \"" + *name + "\"";
    const std::shared_ptr<Made> made = create(*name);
    if (!made) archive.Fail(shown + " is not one of the " + std::string(kinds));
    // A class the table knows can still be of the wrong kind for this field; the cast finds that
    // out, and the message differs from the one for an unknown name.
    slot = std::dynamic_pointer_cast<Slot>(made);
    if (!slot) archive.Fail(shown + " does not fit this field");
}

std::shared_ptr<ITaskNodeSkillable> CreateTask(std::string_view name)
{
    return SkillTaskTypes::Get().Create(name);
}

std::shared_ptr<Actions::IActionINodeAttack> CreateAction(std::string_view name)
{
    return Actions::AttackActionTypes::Get().Create(name);
}

// A new task of the template's class, set up with the skill's owner unit and the skill.
template <class Slot>
std::shared_ptr<Slot> NewTask(const std::shared_ptr<Slot>& templ, ISkill* skill)
{
    if (!templ) return nullptr;
    // The table returns the general task type, so the result is cast back to the field's kind; a
    // failed creation or cast gives null.
    auto task = std::dynamic_pointer_cast<Slot>(SkillTaskTypes::Get().CreateLike(*templ));
    if (!task) return nullptr;
    // The owner is null when no skill is bound or its owner is not an INodeSkillable. Setup is
    // called all the same, so task classes must accept null for both arguments.
    auto* owner = skill ? dynamic_cast<Entities::INodeSkillable*>(skill->GetSkillable()) : nullptr;
    task->Setup(owner, skill);
    return task;
}

} // namespace

SkillBehaviourTask::SkillBehaviourTask() = default;
SkillBehaviourTask::~SkillBehaviourTask() = default;

bool SkillBehaviourTask::IsCanticleSelect() const
{
    // Examines the template itself, so asking creates no task, and an empty slot gives false.
    return dynamic_cast<const UnitTurn::Tasks::TaskINodeSkillableSkillCanticleSelectExecute*>(execute.get()) != nullptr;
}

std::shared_ptr<Hub::Canticle> SkillBehaviourTask::GetCanticle(int index) const
{
    // The sign is tested before the cast to an unsigned type. With three entries, 0 to 2 are
    // valid, while -1 and 3 give null.
    if (index < 0 || static_cast<std::size_t>(index) >= canticles.size()) return nullptr;
    return canticles[static_cast<std::size_t>(index)];
}

std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillablePrepare> SkillBehaviourTask::GetTaskPrepare() const
{
    return NewTask(prepare, GetSkill());
}

std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableExecute> SkillBehaviourTask::GetTaskExecute() const
{
    auto task = NewTask(execute, GetSkill());
    if (auto* choice = dynamic_cast<UnitTurn::Tasks::TaskINodeSkillableSkillCanticleSelectExecute*>(task.get())) {
        // NewTask has already run Setup by now, so a task's Setup cannot count on having the list.
        choice->SetCanticles(canticles);
    }
    return task;
}

std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> SkillBehaviourTask::GetTaskAttackExecute() const
{
    return NewTask(executeAttack, GetSkill());
}

std::shared_ptr<Actions::IActionINodeAttack> SkillBehaviourTask::GetActionAttack() const
{
    if (!actionAttack) return nullptr;
    auto action = Actions::AttackActionTypes::Get().CreateLike(*actionAttack);
    if (auto* commander = dynamic_cast<Actions::IActionNodeForgewrightAttack*>(action.get())) {
        const ISkill* skill = GetSkill();
        const SkillData* data = skill ? skill->GetData() : nullptr;
        // The slot comes from the skill's data, so an unbound skill or one without data also gives
        // NONE.
        commander->SetSlot(data ? data->GetEquipmentSlot() : Hub::SLOT::NONE);
    }
    return action;
}

void SkillBehaviourTask::Serialize(Brasswick::Engine::Archive& archive)
{
    TemplateField(archive, "prepare", prepare, &CreateTask, "skill task classes");
    TemplateField(archive, "execute", execute, &CreateTask, "skill task classes");
    archive.Field("canticles", canticles);
    if (archive.IsReading()) {
        for (std::size_t i = 0; i < canticles.size(); ++i) {
            // Any null entry is refused, which lets users of the list expect real entries after a
            // load.
            if (canticles[i]) continue;
            // The reference read as none: name it as the file has it.
            std::string shown;
            if (archive.ReadsContentFile()) {
                std::vector<std::string> texts;
                // Reads the same field again as plain strings, because a null reference no longer
                // holds the text it came from. Entry i of both lists is the same element, so a bad
                // second entry is reported as canticles[1] with its text. Other archives report
                // the index alone.
                archive.Field("canticles", texts);
                shown = " \"" + texts[i] + "\"";
            }
            archive.Fail("canticles[" + std::to_string(i) + "]" + shown + ": no such prayer power");
        }
    }
    TemplateField(archive, "executeAttack", executeAttack, &CreateTask, "skill task classes");
    // This field uses the attack action table, so its names are looked up apart from those of the
    // three task fields.
    TemplateField(archive, "actionAttack", actionAttack, &CreateAction, "attack action classes");
}

} // namespace Cindral::Dungeon::Data
