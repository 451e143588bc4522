/*
 * Maps each statistic of the panel to a child object through one table of field names and one
 * array of paths, both indexed by PART. Loading fills the paths, checking tests them against the
 * expected component types, and the accessors resolve them at each call.
 */
#include "ui/battle/UICharacs.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "ui/battle/UICharac.h"
#include "ui/battle/UILife.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

namespace {

// The order must match the PART enum, as the accessors index the loaded paths by it: CHARAC_DEX is
// 6, and entry 6 is "characDEX". Swapping two entries of the same type would compile and pass the
// check, yet show values on the wrong line.
constexpr ChildPath::Field kFields[UICharacs::PART_COUNT] = {
    ChildPath::Holding<Label>("labelName", "label"),
    ChildPath::Holding<Label>("level", "label"),
    ChildPath::Holding<UILife>("health", "UILife"),
    ChildPath::Holding<UILife>("armorRange", "UILife"),
    ChildPath::Holding<UILife>("armorMelee", "UILife"),
    ChildPath::Holding<UICharac>("characSTR", "UICharac"),
    ChildPath::Holding<UICharac>("characDEX", "UICharac"),
    ChildPath::Holding<UICharac>("characDOD", "UICharac"),
    ChildPath::Holding<UICharac>("characCRIT", "UICharac"),
    ChildPath::Holding<UICharac>("characCRITATK", "UICharac"),
    ChildPath::Holding<UICharac>("characMOV", "UICharac"),
};

} // namespace

void UICharacs::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    ChildPath::Load(fields, kFields, paths.data());
}

void UICharacs::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths.data());
}

Label* UICharacs::LabelName() const { return ChildPath::Find<Label>(*GetGameObject(), paths[LABEL_NAME]); }
Label* UICharacs::Level() const { return ChildPath::Find<Label>(*GetGameObject(), paths[LEVEL]); }
// The part must be one of the life lines, since the component type is fixed here and not taken
// from the table; Charac has the same rule for its own parts.
UILife* UICharacs::Life(PART part) const { return ChildPath::Find<UILife>(*GetGameObject(), paths[part]); }
UICharac* UICharacs::Charac(PART part) const { return ChildPath::Find<UICharac>(*GetGameObject(), paths[part]); }

void UICharacs::Show(Entities::INodeAttributable* /*unit*/) { GetGameObject()->SetActive(true); }

void UICharacs::Hide() { GetGameObject()->SetActive(false); }

// Asks about the whole hierarchy, so the panel counts as hidden when a parent is inactive, even
// after Show.
bool UICharacs::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

} // namespace Cindral::Dungeon::UI
