/*
 * Serializes a skill's two forms and the description lines of the angry one, then binds those
 * lines to the owning skill at initialisation. Both forms go through one helper, which can tell a
 * GUID that matches nothing from a field that is absent.
 */
#include "data/SkillBehaviourVessant.h"

#include "data/LocalizableItems.h"
#include "data/Skill.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"
#include "saves/SaveChecks.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::Data {

SkillBehaviourVessant::SkillBehaviourVessant() = default;
SkillBehaviourVessant::~SkillBehaviourVessant() = default;

namespace {

// A form named by a GUID the content does not hold fails naming that GUID; an absent form fails
// as missing.
void Form(Brasswick::Engine::Archive& archive, std::string_view name, std::shared_ptr<Skill>& form)
{
    std::optional<Brasswick::Engine::Guid> named;
    // When writing, or when reading anything but a content file, `named` stays empty and the form
    // goes straight to the required check at the end.
    if (archive.IsReading() && archive.ReadsContentFile()) archive.Field(name, named);
    if (named) {
        // The same field is read a second time, now as a skill: a null result here means the GUID
        // was given but not found.
        archive.Field(name, form);
        if (!form) archive.Fail(std::string(name) + ": no skill with GUID " + named->ToString());
        return;
    }
    Saves::SaveChecks::Required(archive, name, form);
}

} // namespace

void SkillBehaviourVessant::Serialize(Brasswick::Engine::Archive& archive)
{
    Form(archive, "baseSkill", baseSkill);
    Form(archive, "vessantSkill", vessantSkill);
    LocalizableItems::Field(archive, "vessantDescriptions", vessantDescriptions);
}

void SkillBehaviourVessant::InitializeKind()
{
    LocalizableItems::Bind(vessantDescriptions, GetSkill());
}

} // namespace Cindral::Dungeon::Data
