/*
 * Shows and hides three touch buttons and forwards their clicks to the input bus. Cancel and
 * validate each own a routine handle: a hide starts a routine and a later show stops it, while the
 * use button switches at once. ShowBtnUse also stores the skill and the flag that BtnUse sends, so
 * it has to come before the click.
 */
#include "ui/mission/UIBtnTouch.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIBtnTouch::UIBtnTouch() = default;
UIBtnTouch::~UIBtnTouch() = default;

void UIBtnTouch::LoadFields(const FieldReader& fields)
{
    for (Part* part : {&btnCancel, &btnValidate, &btnUse}) part->path = fields.GetString(part->field, part->path);
}

void UIBtnTouch::CheckFieldPaths(const FieldReader& fields) const
{
    for (const Part* part : {&btnCancel, &btnValidate, &btnUse}) {
        ChildPath::CheckObject(fields, *GetGameObject(), part->field, part->path);
    }
}

GameObject* UIBtnTouch::Resolve(const Part& part) const
{
    GameObject* object = ChildPath::FindObject(*GetGameObject(), part.path);
    if (!object) {
        Log::Warning("[UIBtnTouch] '" + GetGameObject()->Name() + "': no " + part.field + " object at \"" + part.path +
                     "\"");
    }
    return object;
}

void UIBtnTouch::SetShown(const Part& part, bool shown) const
{
    if (GameObject* object = Resolve(part)) object->SetActive(shown);
}

void UIBtnTouch::Initialize()
{
    Hide();
}

void UIBtnTouch::Hide()
{
    // Immediate, unlike the single hides. A DelayedHide still pending may run afterwards and only
    // hides its button again, unless a show stops it first.
    SetShown(btnCancel, false);
    SetShown(btnValidate, false);
    SetShown(btnUse, false);
}

// Takes a pointer to a Part member because the routine outlives the call that made it; the member
// lives as long as the component running it.
Routine UIBtnTouch::DelayedHide(const Part* part)
{
    co_yield nullptr;
    SetShown(*part, false);
}

void UIBtnTouch::ShowBtnCancel()
{
    // Without this stop, a hide asked for earlier in the frame would switch the button off again
    // after the show.
    StopRoutine(crtCancel);
    SetShown(btnCancel, true);
}

void UIBtnTouch::HideBtnCancel()
{
    // Keeps at most one hide pending for this button; a repeated call starts the wait again.
    StopRoutine(crtCancel);
    // An inactive widget runs no routines; its buttons are not seen anyway.
    if (!GetGameObject()->ActiveInHierarchy()) {
        SetShown(btnCancel, false);
        return;
    }
    crtCancel = StartRoutine(DelayedHide(&btnCancel));
}

void UIBtnTouch::ShowBtnValidate()
{
    StopRoutine(crtValidate);
    SetShown(btnValidate, true);
}

void UIBtnTouch::HideBtnValidate()
{
    StopRoutine(crtValidate);
    if (!GetGameObject()->ActiveInHierarchy()) {
        SetShown(btnValidate, false);
        return;
    }
    crtValidate = StartRoutine(DelayedHide(&btnValidate));
}

void UIBtnTouch::ShowBtnUse(Data::ISkill* value, bool preparable)
{
    // Only borrowed: the pointer stays set after HideBtnUse, until the next ShowBtnUse replaces
    // it.
    skill = value;
    isPreparable = preparable;
    SetShown(btnUse, true);
}

void UIBtnTouch::HideBtnUse()
{
    SetShown(btnUse, false);
}

bool UIBtnTouch::IsValidateShown() const
{
    // Looked up without Resolve, so asking logs no warning. While a delayed hide is pending the
    // answer is still true.
    const GameObject* object = ChildPath::FindObject(*GetGameObject(), btnValidate.path);
    return object && object->ActiveSelf();
}

void UIBtnTouch::BtnCancel()
{
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundCancel);
    InputEvents::OnBtnCancel.Dispatch();
}

void UIBtnTouch::BtnValidate()
{
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundValidate);
    InputEvents::OnBtnValidate.Dispatch();
}

void UIBtnTouch::BtnUse()
{
    InputEvents::OnBtnSkillExecuteClicked.Dispatch(skill, isPreparable);
}

} // namespace Cindral::Dungeon::UI
