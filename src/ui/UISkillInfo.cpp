/*
 * Fills a skill tooltip from the skill it is bound to. Initialize stores a weak handle and calls
 * the panel's own Initialize(), which in the standard panel runs Refresh, and Refresh rewrites the
 * parts one after another. Parts are kept as child paths and looked up again at each use, so a
 * part that is not found is passed over. The steps of Refresh share hasOnlyStats: it is set first,
 * cleared by the cooldown and use steps and read last by the alignment. Show repeats the use step
 * alone, with the new rollover flag.
 */
#include "ui/UISkillInfo.h"

#include "data/EquipmentBehaviourVessantData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourVessant.h"
#include "data/SkillStat.h"
#include "data/SkillStatCooldown.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Label.h"
#include "saves/GameStateConfig.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/UISkillInfoStat.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::HorizontalLayoutGroup;
using Brasswick::Engine::Label;
using Brasswick::Engine::Log;

// In the order of the panel's path enumeration.
constexpr ChildPath::Field kPaths[] = {
    ChildPath::Holding<Label>("labelSkillName", "label"),
    ChildPath::Holding<Label>("labelDescription", "label"),
    {"cognitionContainer"},
    {"statContainer"},
    ChildPath::Holding<UISkillInfoStat>("statCooldown", "UISkillInfoStat"),
    ChildPath::Holding<UISkillInfoStat>("statUse", "UISkillInfoStat"),
    ChildPath::Holding<HorizontalLayoutGroup>("statLayoutGroup", "HorizontalLayoutGroup"),
    {"vessantContainer"},
    ChildPath::Holding<Label>("txtVessantDescription", "label"),
    {"bgMain"},
    {"bgMainVessant"},
    {"firstSelectable"},
};
// The parts every panel must name; the others are skipped when unset.
constexpr int kRequiredPaths[] = {0, 1, 2, 4, 5, 7, 8, 9, 10};

// In the order of the panel's template enumeration.
constexpr const char* kTemplates[] = {"prCognition",        "prSkillStatSeparator", "prSkillStat",
                                      "prSkillStatUse",     "prVessantGaugeItem",   "prVessantWarning"};

// Names the skill in log lines by its asset; the translated name the player sees comes from
// UISkillInfoContainer::NameOf.
std::string NameOf(const Data::ISkill& skill)
{
    const auto asset = skill.GetRefSkill();
    return asset ? "'" + asset->name + "'" : std::string("a skill without asset");
}

// Destroys every child; they leave the layout at once, before the frame's destroy point.
void Clear(GameObject& parent)
{
    // Counts from the child count down to 1 and takes index - 1, so the unsigned counter never
    // passes below zero: three children are visited as 2, 1, 0, and none at all skips the loop.
    for (std::size_t index = parent.ChildCount(); index > 0; --index) {
        GameObject* child = parent.GetChild(index - 1);
        // A destroyed child can stay listed until the destroy point, so a second refresh in the
        // same frame meets it again.
        if (!child || child->IsDestroyPending()) continue;
        child->SetActive(false);
        GameObject::Destroy(child);
    }
}

void Activate(GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

} // namespace

template <class T>
void UISkillInfo<T>::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The paths are loaded first because the stat template check below reads paths[STATS].
    ChildPath::Load(fields, kPaths, paths);
    for (int index = 0; index < TEMPLATE_COUNT; ++index) {
        templates[index] = fields.GetString(kTemplates[index], templates[index]);
        // An unset template passes here; the checks that follow decide which ones may not stay
        // empty.
        if (!templates[index].empty()) fields.RequireTemplate(kTemplates[index], templates[index]);
    }
    if (templates[PR_COGNITION].empty()) fields.Fail(kTemplates[PR_COGNITION], "a skill tooltip needs its cost point");
    if (!paths[STATS].empty()) {
        for (const Template row : {PR_SEPARATOR, PR_STAT}) {
            if (templates[row].empty()) fields.Fail(kTemplates[row], "a skill tooltip with a stat list needs it");
        }
    }
}

template <class T>
void UISkillInfo<T>::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // The numbers in kRequiredPaths are values of the Path enumeration, with 3 (STATS), 6 (LAYOUT)
    // and 11 (SELECTABLE) left out. A new entry in the middle of Path shifts them, so both lists
    // and kPaths have to change together.
    for (const int required : kRequiredPaths) {
        if (paths[required].empty()) fields.Fail(kPaths[required].name, "a skill tooltip needs this part");
    }
    ChildPath::CheckAll(fields, *GetGameObject(), kPaths, paths);
}

// The handle refers to a pointer to the skill, hence the lock followed by a dereference. The lock
// ends with this call, so the result is for immediate use and must not be stored.
template <class T>
T* UISkillInfo<T>::GetSkill() const
{
    const auto live = skill.lock();
    return live ? dynamic_cast<T*>(*live) : nullptr;
}

// This lookup and those after it search below the panel on each call and keep no pointer; callers
// test the result for null.
template <class T>
Label* UISkillInfo<T>::LabelSkillName() const { return ChildPath::Find<Label>(*GetGameObject(), paths[NAME]); }
template <class T>
Label* UISkillInfo<T>::LabelDescription() const { return ChildPath::Find<Label>(*GetGameObject(), paths[DESCRIPTION]); }
template <class T>
Label* UISkillInfo<T>::TxtVessantDescription() const { return ChildPath::Find<Label>(*GetGameObject(), paths[VESSANT_TEXT]); }
template <class T>
GameObject* UISkillInfo<T>::CognitionContainer() const { return ChildPath::FindObject(*GetGameObject(), paths[COGNITION]); }
template <class T>
GameObject* UISkillInfo<T>::StatContainer() const { return ChildPath::FindObject(*GetGameObject(), paths[STATS]); }
template <class T>
GameObject* UISkillInfo<T>::VessantContainer() const { return ChildPath::FindObject(*GetGameObject(), paths[VESSANT]); }
template <class T>
GameObject* UISkillInfo<T>::BgMain() const { return ChildPath::FindObject(*GetGameObject(), paths[BG]); }
template <class T>
GameObject* UISkillInfo<T>::BgMainVessant() const { return ChildPath::FindObject(*GetGameObject(), paths[BG_VESSANT]); }
template <class T>
UISkillInfoStat* UISkillInfo<T>::StatCooldown() const { return ChildPath::Find<UISkillInfoStat>(*GetGameObject(), paths[COOLDOWN]); }
template <class T>
UISkillInfoStat* UISkillInfo<T>::StatUse() const { return ChildPath::Find<UISkillInfoStat>(*GetGameObject(), paths[USE]); }
template <class T>
HorizontalLayoutGroup* UISkillInfo<T>::StatLayoutGroup() const
{
    return ChildPath::Find<HorizontalLayoutGroup>(*GetGameObject(), paths[LAYOUT]);
}

// A skill of the wrong kind returns before anything is changed, so the panel keeps its earlier
// skill and content. A null skill is accepted: it empties the handle and still activates the
// panel, and the standard panel's Refresh then finds no skill and leaves the parts as they were.
template <class T>
void UISkillInfo<T>::Initialize(Data::ISkill* given)
{
    if (given && !dynamic_cast<T*>(given)) {
        Log::Error("[UISkillInfo] '" + GetGameObject()->Name() + "' cannot show " + NameOf(*given) +
                   ": it is not the kind of skill the panel shows");
        return;
    }
    skill = given ? given->GetHandle() : std::weak_ptr<Data::ISkill* const>();
    GetGameObject()->SetActive(true);
    Initialize();
}

template <class T>
void UISkillInfo<T>::Show(bool isRollover)
{
    // Stored before RefreshUse, which reads it to decide on the touch button.
    rollover = isRollover;
    if (T* shown = GetSkill()) RefreshUse(*shown);
    GetGameObject()->SetActive(true);
}

template <class T>
void UISkillInfo<T>::Refresh()
{
    T* shown = GetSkill();
    if (!shown) return;
    // The later steps only clear this flag. Without the reset, a panel that once showed a cooldown
    // would stay left-aligned for a following skill that has stat rows alone.
    hasOnlyStats = true;
    RefreshInfo(*shown);
    RefreshStat(*shown);
    RefreshCognition(*shown);
    RefreshVessant(*shown);
    RefreshCooldown(*shown);
    RefreshUse(*shown);
    RefreshAlignment();
}

template <class T>
void UISkillInfo<T>::RefreshInfo(const T& shown) const
{
    if (!shown.template Get<Data::SkillBehaviourDescription>()) {
        Log::Warning("[UISkillInfo] " + NameOf(shown) + " has no description behaviour: its tooltip has no name");
    }
    // Both labels are written even when there is no text, so an empty string replaces what the
    // previous skill left there.
    if (Label* name = LabelSkillName()) name->SetLocalizedText(UISkillInfoContainer::NameOf(shown));
    if (Label* description = LabelDescription()) description->SetLocalizedText(UISkillInfoContainer::DescriptionOf(shown));
}

template <class T>
void UISkillInfo<T>::RefreshStat(T& shown) const
{
    GameObject* container = StatContainer();
    if (!container) return;
    // Cleared before the display is looked up, so a skill without one ends with an empty list and
    // not with the rows of the skill before it.
    Clear(*container);
    const auto display = shown.template Get<Data::SkillBehaviourInfoDisplay>();
    if (!display) return;
    int added = 0;
    for (const auto& stat : display->stats) {
        // Stats passed over here do not count as added, so the list never starts with a separator.
        // With three accepted stats the children are stat, separator, stat, separator, stat.
        if (!stat || !stat->AddPrefabStat()) continue;
        if (added > 0) Make(templates[PR_SEPARATOR], *container);
        GameObject* made = Make(templates[PR_STAT], *container);
        UISkillInfoStat* row = made ? made->GetComponent<UISkillInfoStat>() : nullptr;
        // A template without the row component would fail the same way for the remaining stats, so
        // the object is destroyed and the loop ends after one warning.
        if (made && !row) {
            Log::Warning("[UISkillInfo] '" + GetGameObject()->Name() + "': 'prSkillStat' '" + templates[PR_STAT] +
                         "' gives no UISkillInfoStat");
            GameObject::Destroy(made);
            return;
        }
        if (row) row->Initialize(&shown, stat.get());
        ++added;
    }
}

// Makes one point object for each unit of cost: a cost of 3 gives three children, and a missing
// cost behaviour or a cost of 0 leaves the container empty. The first point that cannot be made
// ends the loop, so the failure is not logged once per point.
template <class T>
void UISkillInfo<T>::RefreshCognition(const T& shown) const
{
    GameObject* container = CognitionContainer();
    if (!container) return;
    Clear(*container);
    const auto cost = shown.template Get<Data::SkillBehaviourTacticalPointCost>();
    const int points = cost ? cost->GetCost() : 0;
    for (int point = 0; point < points; ++point) {
        if (!Make(templates[PR_COGNITION], *container)) return;
    }
}

// Switches the two backgrounds as opposites, so one is on and the other off. A skill without
// equipment, or whose equipment has no spirit data, gets the plain one.
template <class T>
void UISkillInfo<T>::RefreshBgMain(const T& shown) const
{
    const Data::IEquipment* equipment = shown.GetEquipment();
    const auto spirit = equipment ? equipment->GetData<Data::EquipmentBehaviourVessantData>() : nullptr;
    const bool angry = spirit && spirit->IsAngry();
    Activate(BgMain(), !angry);
    Activate(BgMainVessant(), angry);
}

template <class T>
void UISkillInfo<T>::RefreshVessant(const T& shown) const
{
    // Runs before the text checks, since the background depends on the equipment and must be right
    // even for a skill without spirit texts.
    RefreshBgMain(shown);
    const auto spirit = shown.template Get<Data::SkillBehaviourVessant>();
    const bool texts = spirit && !spirit->GetDescription().empty();
    Activate(VessantContainer(), texts);
    Label* label = TxtVessantDescription();
    if (label) label->GetGameObject()->SetActive(texts);
    if (!texts || !label) return;
    std::string text;
    for (const auto& line : spirit->GetDescription()) {
        // A null line still adds its line break and so shows as a blank line. The text keeps its
        // last break: lines A and B give "A\nB\n".
        if (line) text += Brasswick::Localization::ILocalizableExtensions::Translate(*line);
        text += "\n";
    }
    label->SetLocalizedText(text);
}

template <class T>
void UISkillInfo<T>::RefreshCooldown(T& shown)
{
    UISkillInfoStat* row = StatCooldown();
    // Hidden first, so a reused panel does not keep the cooldown of an earlier skill when this one
    // has none.
    if (row) row->GetGameObject()->SetActive(false);
    const auto display = shown.template Get<Data::SkillBehaviourInfoDisplay>();
    if (!display) return;
    for (const auto& stat : display->stats) {
        // The cast also yields null for a null entry, so no separate test is needed. The first
        // cooldown stat fills the row and ends the search.
        if (!dynamic_cast<Attacks::SkillStatCooldown*>(stat.get())) continue;
        if (row) {
            row->GetGameObject()->SetActive(true);
            row->Initialize(&shown, stat.get());
        }
        // Cleared even when the row itself was not found: the flag follows the skill's data, not
        // the panel's parts.
        hasOnlyStats = false;
        return;
    }
}

template <class T>
void UISkillInfo<T>::RefreshUse(T& shown)
{
    UISkillInfoStat* row = StatUse();
    if (row) row->GetGameObject()->SetActive(false);
    // The hub has no touch use button, and there a skill is never used from its tooltip.
    if (Boot::GameStateConfig::InMeta()) return;
    UIBtnTouch* touch = UIManager::GetUI<UIBtnTouch>();
    // Hidden before the display is examined, so a skill that asks for no use button also removes
    // the one left by the skill before it.
    if (touch) touch->HideBtnUse();
    const auto display = shown.template Get<Data::SkillBehaviourInfoDisplay>();
    if (!display || !display->displayUse) return;
    if (row) row->Initialize(&shown, nullptr);
    hasOnlyStats = false;
    // Refresh may run here with the flag from before. A new panel opened through ShowFull as a
    // rollover starts with false and shows the button, then Show(true) runs this step again, hides
    // the button and leaves it hidden.
    if (!rollover && touch) touch->ShowBtnUse(&shown, true);
}

template <class T>
void UISkillInfo<T>::RefreshAlignment() const
{
    if (HorizontalLayoutGroup* layout = StatLayoutGroup()) {
        using Brasswick::Engine::TextAnchor;
        // Stat rows alone are centred; as soon as a cooldown or use part is present, the group
        // starts from the left.
        layout->SetChildAlignment(hasOnlyStats ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
    }
}

// An unset path or a missing application gives null without a log line, which lets a panel leave
// out optional templates; a failed instantiation is logged. Callers have to accept null in either
// case.
template <class T>
GameObject* UISkillInfo<T>::Make(const std::string& templatePath, GameObject& parent) const
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (templatePath.empty() || !app) return nullptr;
    std::string error;
    GameObject* made = app->Scenes().Instantiate(templatePath, &parent, &error);
    if (!made) Log::Warning("[UISkillInfo] '" + GetGameObject()->Name() + "' could not make '" + templatePath + "': " + error);
    return made;
}

// The member definitions live in this source only, so this line supplies the code that the extern
// declaration in UISkillInfoBase.h refers to. A panel for another T needs its own instantiation
// here, or it will not link.
template class UISkillInfo<Data::ISkill>;

} // namespace Cindral::Dungeon::UI
