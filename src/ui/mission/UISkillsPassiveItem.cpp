/*
 * Shows one passive skill as a button and reports when the pointer enters or leaves it. Populate
 * keeps a weak handle to the skill and paints the item's images, which Awake looks up from the
 * child paths read by LoadFields. Start hooks OnEnter and OnExit to EnterFrom and Exit, and
 * OnDestroy unhooks them. Both hover paths go through GetSkill, so an item whose skill is gone
 * raises nothing.
 */
#include "ui/mission/UISkillsPassiveItem.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourIcons.h"
#include "hub/UILibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/UIExtensions.h"
#include "scene/ColorPair.h"
#include "ui/buttons/UIFullButtonConfig.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;

} // namespace

void UISkillsPassiveItem::Populate(Data::ISkill* value)
{
    // Set before the null check, so a null value also drops the previous skill: GetSkill then
    // returns null, while the images keep what they last showed.
    skill = value ? value->GetHandle() : std::weak_ptr<Data::ISkill* const>();
    if (!value) {
        Brasswick::Engine::Log::Warning("[UISkillsPassiveItem] '" + GetGameObject()->Name() + "' was given no skill");
        return;
    }
    const Hub::UILibrary* library = Hub::UILibrary::Instance();
    if (!library) {
        Brasswick::Engine::Log::Warning("[UISkillsPassiveItem] no UILibrary: '" + GetGameObject()->Name() +
                                        "' keeps its colours and look");
    } else {
        const Scene::ColorPair& pair = library->GetColorPair(value);
        if (Image* image = icon.AtPathIfAny(*this)) image->SetColor(pair.mainColor);
        if (Image* image = background.AtPathIfAny(*this)) image->SetColor(pair.secondaryColor);
        if (library->skillPassive) {
            Setup(*library->skillPassive);
        } else {
            Brasswick::Engine::Log::Warning("[UILibrary] 'skillPassive' is not set: '" + GetGameObject()->Name() +
                                            "' keeps its look");
        }
    }
    // Outside the library branch, so the icon is set even when there is no UILibrary to give
    // colours and look.
    if (Image* image = icon.AtPathIfAny(*this)) UIExtensions::ShowSkillIcon(*image, value->Get<Data::SkillBehaviourIcons>().get());
}

Data::ISkill* UISkillsPassiveItem::GetSkill() const
{
    // The handle leads to a pointer to the skill, not to the skill itself. Either the handle has
    // expired, or it is alive and its pointer is returned, which may itself be null; callers have
    // to test the result.
    const auto alive = skill.lock();
    return alive ? *alive : nullptr;
}

// The bus event goes out before the shared callback. The locked pointer keeps the callback alive
// while it runs, and the second test is needed because calling an empty std::function throws.
void UISkillsPassiveItem::Enter()
{
    Data::ISkill* shown = GetSkill();
    if (!shown) return;
    InputEvents::OnBtnSkillPointerEnter.Dispatch(shown);
    if (const auto callback = onHover.lock(); callback && *callback) (*callback)(shown);
}

void UISkillsPassiveItem::Exit()
{
    Data::ISkill* shown = GetSkill();
    if (!shown) return;
    InputEvents::OnBtnSkillPointerExit.Dispatch(shown);
    if (const auto callback = onExit.lock(); callback && *callback) (*callback)();
}

// Adapter for OnEnter, which passes the previous state; Enter has no use for it.
void UISkillsPassiveItem::EnterFrom(STATE /*previous*/)
{
    Enter();
}

void UISkillsPassiveItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Goes straight to UIStateButton because UIFullButton takes its image fields as scene paths.
    // The other overrides here do call UIFullButton.
    UIStateButton::LoadFields(fields);
    // Child paths below the item, unlike the full button's scene paths: the item is a template.
    iconPath = fields.GetString("icon", iconPath);
    backgroundPath = fields.GetString("background", backgroundPath);
    borderPath = fields.GetString("border", borderPath);
    haloPath = fields.GetString("halo", haloPath);
}

void UISkillsPassiveItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIFullButton::CheckFieldPaths(fields);
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "icon", iconPath, "Image");
    ChildPath::Check<Image>(fields, owner, "background", backgroundPath, "Image");
    ChildPath::Check<Image>(fields, owner, "border", borderPath, "Image");
    ChildPath::Check<Image>(fields, owner, "halo", haloPath, "Image");
}

void UISkillsPassiveItem::Awake()
{
    UIFullButton::Awake();
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    // Done after the base Awake, so the images found below this item are the ones that remain set.
    icon.Set(ChildPath::Find<Image>(owner, iconPath));
    background.Set(ChildPath::Find<Image>(owner, backgroundPath));
    border.Set(ChildPath::Find<Image>(owner, borderPath));
    halo.Set(ChildPath::Find<Image>(owner, haloPath));
}

void UISkillsPassiveItem::Start()
{
    UIFullButton::Start();
    // A repeated Start must not add the delegates a second time.
    if (subscribed) return;
    subscribed = true;
    OnEnter.Add({this, &UISkillsPassiveItem::EnterFrom});
    OnExit.Add({this, &UISkillsPassiveItem::Exit});
}

void UISkillsPassiveItem::OnDestroy()
{
    // The delegates hold a plain pointer to this item, so they have to leave the events before it
    // goes. They are rebuilt from the same object and method pairs that Start added.
    OnEnter.Remove({this, &UISkillsPassiveItem::EnterFrom});
    OnExit.Remove({this, &UISkillsPassiveItem::Exit});
    UIFullButton::OnDestroy();
}

} // namespace Cindral::Dungeon::UI
