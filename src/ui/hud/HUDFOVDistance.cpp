/*
 * Fills a label over a unit with a distance, an out-of-view mark and up to three skill icons.
 * LoadFields stores child paths, Find turns them into object references, and Show sorts the given
 * skills into slotSkills before ShowSlot draws each slot from it. Show calls Find itself, so it
 * does not depend on what Awake found. slotSkills holds the caller's raw pointers until the next
 * Show replaces them; Hide leaves them in place.
 */
#include "ui/hud/HUDFOVDistance.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourType.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UIExtensions.h"
#include "ui/hud/HUDFOVSkill.h"
#include "ui/hud/HUDRequiredPart.h"

#include <cmath>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

// In slot order: entry i names the field whose path goes into skillPaths[i], and so the object in
// skillSlots[i].
constexpr std::array<const char*, HUDFOVDistance::MAX_SKILLS> kSkillFields{"skill1", "skill2", "skill3"};

// A skill without behaviour type data counts as neither kind, so Show leaves it out.
bool IsOfType(Data::ISkill& skill, Data::SkillBehaviourType::TYPE type)
{
    const auto types = skill.Get<Data::SkillBehaviourType>();
    return types && types->Is(type);
}

} // namespace

void HUDFOVDistance::LoadFields(const FieldReader& fields)
{
    txtDistancePath = fields.GetString("txtDistance", txtDistancePath);
    fovNotPath = fields.GetString("fovNot", fovNotPath);
    fovInPath = fields.GetString("fovIn", fovInPath);
    for (std::size_t i = 0; i < skillPaths.size(); ++i) skillPaths[i] = fields.GetString(kSkillFields[i], skillPaths[i]);
}

void HUDFOVDistance::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    RequirePart<Label>(fields, owner, "txtDistance", txtDistancePath, "label");
    RequireObject(fields, owner, "fovNot", fovNotPath);
    if (!fovInPath.empty()) RequireObject(fields, owner, "fovIn", fovInPath);
    for (std::size_t i = 0; i < skillPaths.size(); ++i) {
        const char* field = kSkillFields[i];
        RequireObject(fields, owner, field, skillPaths[i]);
        const GameObject* slot = ChildPath::FindObject(owner, skillPaths[i]);
        // ShowSlot can draw through just these two components; a slot with neither would be
        // switched on with nothing filled in.
        if (slot && !slot->GetComponent<Image>() && !slot->GetComponent<HUDFOVSkill>()) {
            fields.Fail(field, "object '" + skillPaths[i] + "' below '" + owner.Name() +
                                   "' is neither a skill slot nor an image");
        }
    }
}

void HUDFOVDistance::Awake() { Find(); }

// Looks up only the references that are still empty, so repeated calls keep what was found and
// pick up parts that appeared since.
void HUDFOVDistance::Find()
{
    const GameObject& owner = *GetGameObject();
    if (!txtDistance) txtDistance = ChildPath::Find<Label>(owner, txtDistancePath);
    if (!fovNot) fovNot = ChildPath::FindObject(owner, fovNotPath);
    if (!fovIn && !fovInPath.empty()) fovIn = ChildPath::FindObject(owner, fovInPath);
    for (std::size_t i = 0; i < skillSlots.size(); ++i) {
        if (!skillSlots[i]) skillSlots[i] = ChildPath::FindObject(owner, skillPaths[i]);
    }
}

GameObject* HUDFOVDistance::Slot(int index) const
{
    // Checked before the cast, which would turn -1 into a huge array position.
    if (index < 0 || index >= MAX_SKILLS) return nullptr;
    return skillSlots[static_cast<std::size_t>(index)].Get();
}

std::vector<Data::ISkill*> HUDFOVDistance::ShownSkills() const
{
    std::vector<Data::ISkill*> shown;
    for (Data::ISkill* skill : slotSkills) {
        if (skill) shown.push_back(skill);
    }
    return shown;
}

void HUDFOVDistance::Show(float distance, bool inFov, const std::vector<Data::ISkill*>* skills)
{
    Find();
    GetGameObject()->SetActive(true);
    if (GameObject* mark = fovNot.Get()) mark->SetActive(!inFov);
    // The in-view mark is never shown: being in view is the normal case.
    if (GameObject* mark = fovIn.Get()) mark->SetActive(false);
    if (Label* label = txtDistance.Get()) {
        // Distances are read to the tenth; a value that is not a number reads as 0.
        const float tenths = std::isfinite(distance) ? std::round(distance * 10.0f) / 10.0f : 0.0f;
        // 3.26 becomes 32.6, rounds to 33 and is passed on as 3.3; infinity gives 0 too.
        label->SetText(Boot::I2LocalizationManager::TranslateAndFormat(kTermDistance, {tenths}));
    }

    // Cleared first so no skill of an earlier call stays. The melee slot is overwritten by each
    // match, while ranged skills fill slots 1 and 2 and further ones are dropped: ranged A, melee
    // M, ranged B, melee N, ranged C ends as N, A, B.
    slotSkills.fill(nullptr);
    if (skills) {
        int ranged = 0;
        for (Data::ISkill* skill : *skills) {
            if (!skill) continue;
            if (IsOfType(*skill, Data::SkillBehaviourType::TYPE::ATTACK_MELEE)) {
                slotSkills[0] = skill;
            } else if (IsOfType(*skill, Data::SkillBehaviourType::TYPE::ATTACK_RANGE) && ranged < MAX_SKILLS - 1) {
                slotSkills[static_cast<std::size_t>(1 + ranged++)] = skill;
            }
        }
    }
    // Empty slots are visited as well, since that is what switches them off.
    for (int i = 0; i < MAX_SKILLS; ++i) ShowSlot(i);
}

void HUDFOVDistance::ShowSlot(int index)
{
    GameObject* slot = Slot(index);
    if (!slot) return;
    Data::ISkill* skill = slotSkills[static_cast<std::size_t>(index)];
    slot->SetActive(skill != nullptr);
    if (!skill) return;
    if (HUDFOVSkill* face = slot->GetComponent<HUDFOVSkill>()) {
        face->Show(*skill);
    } else if (Image* icon = slot->GetComponent<Image>()) {
        const auto icons = skill->Get<Data::SkillBehaviourIcons>();
        UIExtensions::ShowSkillIcon(*icon, icons.get());
    }
}

void HUDFOVDistance::Hide() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Dungeon::UI
