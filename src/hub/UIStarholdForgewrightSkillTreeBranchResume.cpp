/*
 * Fills one discipline block from a SkillTreeBranch: first the name, icon and background, then one
 * button per unlocked skill. A fresh SkillInstance is made for each button and owned by the skills
 * vector, while the button is handed a raw pointer to it. Populate therefore clears the container
 * before the vector, so the old buttons are dropped ahead of the instances they were given. The
 * scrollbar reference has to be set before Populate, which copies it into the buttons.
 */
#include "hub/UIStarholdForgewrightSkillTreeBranchResume.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "hub/EntityEmpty.h"
#include "hub/SkillTreeBranch.h"
#include "hub/UILibrary.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UIPrefabContainer.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/buttons/UiButtonGamepadScrollbarSkills.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Dungeon::UI::UIPrefabContainer;

Label* UIStarholdForgewrightSkillTreeBranchResume::TxtNameDiscipline() const
{
    return ChildPath::Find<Label>(*GetGameObject(), txtNameDiscipline);
}
Image* UIStarholdForgewrightSkillTreeBranchResume::ImgIconDiscipline() const
{
    return ChildPath::Find<Image>(*GetGameObject(), imgIconDiscipline);
}
Image* UIStarholdForgewrightSkillTreeBranchResume::ImgBackgroundDiscipline() const
{
    return ChildPath::Find<Image>(*GetGameObject(), imgBackgroundDiscipline);
}
UIPrefabContainer* UIStarholdForgewrightSkillTreeBranchResume::SkillContainer() const
{
    return ChildPath::Find<UIPrefabContainer>(*GetGameObject(), skillContainer);
}

void UIStarholdForgewrightSkillTreeBranchResume::Populate(const SkillTreeBranch& branch)
{
    const UILibrary* library = UILibrary::Instance();
    if (Label* name = TxtNameDiscipline()) {
        name->SetText(Boot::I2LocalizationManager::TranslateAndFormat(branch.branchName));
        // With no library or no colour pair the label keeps its present colour; the text and the
        // images do not depend on the library.
        const Scene::ColorPair* pair = library ? library->GetColorPair(branch.skillType) : nullptr;
        if (pair) name->SetColor(pair->mainColor);
    }
    if (Image* icon = ImgIconDiscipline()) icon->SetSpriteByName(branch.branchCategoryImage);
    if (Image* background = ImgBackgroundDiscipline()) background->SetSpriteByName(branch.branchCategoryBackground);
    UIPrefabContainer* container = SkillContainer();
    // Leaves before either list is touched, so without a container Skills() keeps its former
    // content.
    if (!container) return;
    container->Clear();
    skills.clear();
    if (!library) {
        Brasswick::Engine::Log::Warning("[UIStarholdForgewrightSkillTreeBranchResume] '" + GetGameObject()->Name()
                                        + "': no UI library; the discipline shows no skill");
        return;
    }
    for (const auto& skill : branch.GetUnlockedSkills()) {
        // Skipped before anything is made, so skills and buttons stay equal in order and number.
        if (!skill) continue;
        GameObject* made = library->Instantiate(library->PrBtnSkillLog(), container->GetGameObject());
        // Ends the list at the first button that cannot be made; those already pushed stay.
        if (!made) return;
        auto shown = std::make_shared<Dungeon::Data::SkillInstance>(skill, true);
        // No entity comes with the branch, so the shared EntityEmpty::blank is passed.
        shown->Initialize(nullptr, &EntityEmpty::blank);
        // The button gets only a raw pointer below; this entry keeps the instance alive.
        skills.push_back(shown);
        // Looked up by interface: a button without it gets no skill but is still pushed to the
        // container.
        if (auto* button = made->GetComponent<Dungeon::UI::IBtnEquipment>()) button->Initialize(nullptr, shown.get());
        if (auto* scroll = made->GetComponent<Dungeon::UI::UiButtonGamepadScrollbarSkills>()) {
            scroll->scrollbar.Set(scrollbar.Get());
            scroll->InGridTransform.Set(made);
        }
        container->Push(made->GetTransform());
    }
}

void UIStarholdForgewrightSkillTreeBranchResume::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtNameDiscipline = fields.GetString("txtNameDiscipline", txtNameDiscipline);
    imgIconDiscipline = fields.GetString("imgIconDiscipline", imgIconDiscipline);
    imgBackgroundDiscipline = fields.GetString("imgBackgroundDiscipline", imgBackgroundDiscipline);
    skillContainer = fields.GetString("skillContainer", skillContainer);
    // Populate can show no skill without this container, so an empty path is reported while the
    // fields load.
    if (skillContainer.empty()) fields.Fail("skillContainer", "names no item container; a discipline block needs one");
}

void UIStarholdForgewrightSkillTreeBranchResume::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // The component types named here must match those the finders above ask for.
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtNameDiscipline", txtNameDiscipline, "Label");
    ChildPath::Check<Image>(fields, *GetGameObject(), "imgIconDiscipline", imgIconDiscipline, "Image");
    ChildPath::Check<Image>(fields, *GetGameObject(), "imgBackgroundDiscipline", imgBackgroundDiscipline, "Image");
    ChildPath::Check<UIPrefabContainer>(fields, *GetGameObject(), "skillContainer", skillContainer, "UIPrefabContainer");
}

} // namespace Cindral::Hub
