/*
 * Fills one tooltip block, either from a skill or from ready-made equipment text. For a skill,
 * each behaviour is read in turn and the part belonging to a missing one is hidden; for equipment
 * text, the skill-only parts are switched off. Both ways finish by rebuilding the layout, since
 * texts and visible parts have changed. Parts are found by path at each use, and a part that is
 * not found is skipped.
 */
#include "hub/UIEquipmentInfosSkill.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourVessant.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "hub/UIEquipment.h"
#include "platform/core/Application.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Localization::ILocalizableExtensions;

// Each line is followed by a break, the last one included, and a null line leaves an empty row:
// "A", null gives "A" and two breaks. It is a template so that it takes whatever container a
// behaviour returns, as long as its elements can be tested and dereferenced.
template <class Lines>
std::string EachLineEnded(const Lines& lines)
{
    std::string text;
    for (const auto& line : lines) {
        if (line) text += ILocalizableExtensions::Translate(*line);
        text += "\n";
    }
    return text;
}

// Accepts null, so the result of Part can be passed straight in.
void Activate(GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

} // namespace

GameObject* UIEquipmentInfosSkill::Part(const std::string& path) const { return ChildPath::FindObject(*GetGameObject(), path); }
Label* UIEquipmentInfosSkill::Description() const { return ChildPath::Find<Label>(*GetGameObject(), txtItemDescription); }
Label* UIEquipmentInfosSkill::Cooldown() const { return ChildPath::Find<Label>(*GetGameObject(), txtCooldown); }
Image* UIEquipmentInfosSkill::Icon() const { return ChildPath::Find<Image>(*GetGameObject(), imgIcon); }

// Children waiting for destruction are left out, because a refill can leave old points in the
// container for a while. Going from 3 points to 2 may briefly leave 5 children, of which 2 are
// counted. A missing container counts as 0.
int UIEquipmentInfosSkill::PointCount() const
{
    const GameObject* points = Part(cognitionPointContainer);
    if (!points) return 0;
    int count = 0;
    for (std::size_t index = 0; index < points->ChildCount(); ++index) {
        const GameObject* child = points->GetChild(index);
        if (child && !child->IsDestroyPending()) ++count;
    }
    return count;
}

// Can be called again on the same block: each part is either rewritten or hidden, and old cost
// points are removed before new ones are made.
void UIEquipmentInfosSkill::SetSkill(const Dungeon::Data::ISkill& skill)
{
    const auto description = skill.Get<Dungeon::Data::SkillBehaviourDescription>();
    // A skill without a description behaviour empties the label instead of leaving the earlier
    // text.
    if (Label* text = Description()) text->SetLocalizedText(description ? EachLineEnded(description->GetDescription()) : "");

    // A skill without a picture of its own shows no blank square.
    bool pictured = false;
    if (const auto icons = skill.Get<Dungeon::Data::SkillBehaviourIcons>()) {
        const auto icon = icons->GetIcon();
        // True only if the skill has an icon and ShowIcon reports success; in any other case the
        // image object is switched off below.
        pictured = icon && UIEquipment::ShowIcon(Icon(), *icon);
    }
    if (Image* image = Icon()) image->GetGameObject()->SetActive(pictured);

    const auto cost = skill.Get<Dungeon::Data::SkillBehaviourTacticalPointCost>();
    const int points = cost ? cost->GetCost() : 0;
    // A cost of 0 hides the cost part just as a missing cost does. The point count is then 0 as
    // well, so the steps below clear the old points and add none.
    Activate(Part(cognitionCostContainer), cost && points != 0);
    if (GameObject* container = Part(cognitionPointContainer)) {
        // Walks from the last child to the first, so the indexes still to be visited stay valid
        // even if a child leaves the list. Counting from ChildCount down to 1 and using index - 1
        // keeps the unsigned index from wrapping, also for an empty container.
        for (std::size_t index = container->ChildCount(); index > 0; --index) {
            GameObject* child = container->GetChild(index - 1);
            if (!child || child->IsDestroyPending()) continue;
            // Hidden at once because the destruction may come later; otherwise old and new points
            // could be seen side by side.
            child->SetActive(false);
            GameObject::Destroy(child);
        }
        auto* app = Brasswick::Engine::Application::Current();
        if (app && !prCognitionPoint.empty()) {
            // One template instance per point: a cost of 3 puts three children in the container.
            // Without a template name the cost part can be visible but holds no points.
            for (int point = 0; point < points; ++point) app->Scenes().Instantiate(prCognitionPoint, container);
        }
    }

    const auto cooldown = skill.Get<Dungeon::Data::SkillBehaviourCooldown>();
    // Visibility depends on the behaviour being there, not on its value, so a cooldown of 0 is
    // shown, unlike a cost of 0.
    Activate(Part(cooldownContainer), cooldown != nullptr);
    if (Label* turns = Cooldown(); turns && cooldown) turns->SetText(std::to_string(cooldown->GetRawCooldown()));

    const auto spirit = skill.Get<Dungeon::Data::SkillBehaviourVessant>();
    // A behaviour with an empty description counts as none. Its three parts are switched together,
    // and the text is written only when they are shown.
    const bool spiritShown = spirit && !spirit->GetDescription().empty();
    Activate(Part(vessantContainer), spiritShown);
    Activate(Part(txtVessantEffect), spiritShown);
    Activate(Part(txtVessantDescription), spiritShown);
    if (Label* text = ChildPath::Find<Label>(*GetGameObject(), txtVessantDescription); text && spiritShown) {
        text->SetLocalizedText(EachLineEnded(spirit->GetDescription()));
    }
    // Comes last, after every text and visibility change, because those decide the sizes the
    // layout works with.
    Relayout();
}

// Hides the parts that only a skill uses, then sets the text as given: the caller has already
// translated and joined the lines.
void UIEquipmentInfosSkill::SetEquipment(const std::string& text)
{
    for (const std::string* path : {&vessantContainer, &txtVessantEffect, &txtVessantDescription, &cognitionCostContainer,
                                    &cooldownContainer}) {
        Activate(Part(*path), false);
    }
    if (Image* image = Icon()) image->GetGameObject()->SetActive(false);
    if (Label* label = Description()) label->SetLocalizedText(text);
    Relayout();
}

// Rebuilds this block first and its parent second, so the parent arranges its children with the
// block's new size. It goes one level up and no further, and skips whichever of the two has no
// RectTransform.
void UIEquipmentInfosSkill::Relayout()
{
    if (auto* rect = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) {
        Brasswick::Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    if (GameObject* parent = GetGameObject()->Parent()) {
        if (auto* rect = parent->GetComponent<Brasswick::Engine::RectTransform>()) {
            Brasswick::Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

void UIEquipmentInfosSkill::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (auto [name, value] : {std::pair<const char*, std::string*>{"imgIcon", &imgIcon},
                               {"txtItemDescription", &txtItemDescription},
                               {"vessantContainer", &vessantContainer},
                               {"txtVessantEffect", &txtVessantEffect},
                               {"txtVessantDescription", &txtVessantDescription},
                               {"cognitionCostContainer", &cognitionCostContainer},
                               {"cognitionPointContainer", &cognitionPointContainer},
                               {"cooldownContainer", &cooldownContainer},
                               {"txtCooldown", &txtCooldown}}) {
        *value = fields.GetString(name, *value);
    }
    // Kept out of the list above because it names a template, not a child path, and is also
    // required to exist when it is not empty.
    prCognitionPoint = fields.GetString("prCognitionPoint", prCognitionPoint);
    if (!prCognitionPoint.empty()) fields.RequireTemplate("prCognitionPoint", prCognitionPoint);
}

// The vessant description is used both as an object to switch and as a label to write; it is
// checked as a label, the stricter of the two. Paths that are only switched on or off, or only
// hold children, are checked as plain objects.
void UIEquipmentInfosSkill::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "imgIcon", imgIcon, "Image");
    ChildPath::Check<Label>(fields, owner, "txtItemDescription", txtItemDescription, "Label");
    ChildPath::Check<Label>(fields, owner, "txtVessantDescription", txtVessantDescription, "Label");
    ChildPath::Check<Label>(fields, owner, "txtCooldown", txtCooldown, "Label");
    for (auto [name, path] : {std::pair<const char*, const std::string*>{"vessantContainer", &vessantContainer},
                              {"txtVessantEffect", &txtVessantEffect},
                              {"cognitionCostContainer", &cognitionCostContainer},
                              {"cognitionPointContainer", &cognitionPointContainer},
                              {"cooldownContainer", &cooldownContainer}}) {
        ChildPath::CheckObject(fields, owner, name, *path);
    }
}

} // namespace Cindral::Hub
