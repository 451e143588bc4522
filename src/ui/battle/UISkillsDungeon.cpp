/*
 * Extends the shared skill bar with pooled buttons and a name label and life bar for the shown
 * unit. Display lets the base class build the bar first, then sets the label and life bar from the
 * same unit. The button hooks draw on one pool held by the configuration, so what
 * InstanciatePrefabBtnSkill spawns goes back through DestroyBtnSkill. The two mode setters differ
 * in whether the skills container is active.
 */
#include "ui/battle/UISkillsDungeon.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIObjectPool.h"
#include "saves/ConfigLibrary.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

// The library keeps ownership of the pool; callers get a plain pointer, or null when the library
// or its pool is absent. Both button hooks look it up here, so a button returns to the pool it
// came from.
Brasswick::Engine::UIObjectPool* SkillPool()
{
    auto* library = Brasswick::Libraries::ConfigLibrary::Instance();
    return library ? library->poolPrBtnSkill.get() : nullptr;
}

} // namespace

void UISkillsDungeon::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UISkills::LoadFields(fields);
    hudTextInfoName = fields.GetString("hudTextInfoName", hudTextInfoName);
    hudEntityLife = fields.GetString("hudEntityLife", hudEntityLife);
}

void UISkillsDungeon::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UISkills::CheckFieldPaths(fields);
    ChildPath::Check<HUDTextInfo>(fields, *GetGameObject(), "hudTextInfoName", hudTextInfoName, "HUDTextInfo");
    ChildPath::Check<HUDEntityLife>(fields, *GetGameObject(), "hudEntityLife", hudEntityLife, "HUDEntityLife");
}

HUDTextInfo* UISkillsDungeon::GetHudTextInfoName() const { return ChildPath::Find<HUDTextInfo>(*GetGameObject(), hudTextInfoName); }
HUDEntityLife* UISkillsDungeon::GetHudEntityLife() const { return ChildPath::Find<HUDEntityLife>(*GetGameObject(), hudEntityLife); }

void UISkillsDungeon::Hide()
{
    UISkills::Hide();
    if (HUDTextInfo* name = GetHudTextInfoName()) name->ForceHide();
    if (HUDEntityLife* life = GetHudEntityLife()) life->Hide();
}

void UISkillsDungeon::Display(Entities::INodeControllable* unit)
{
    UISkills::Display(unit);
    HUDTextInfo* name = GetHudTextInfoName();
    HUDEntityLife* life = GetHudEntityLife();
    // A null unit and a unit that is not destroyable both end up null here, and both hide the
    // label and the life bar.
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
    if (!destroyable) {
        if (life) life->Hide();
        if (name) name->ForceHide();
        return;
    }
    if (life) {
        // An unscanned unit keeps its life hidden while its name still shows below. For a scanned
        // one the values are refreshed before Show, so the bar does not appear with the previous
        // unit's life.
        if (Entities::INodeDestroyableExtensions::IsScanned(destroyable)) {
            life->Reveal();
            life->Refresh(destroyable, true);
            life->Show();
        } else {
            life->Hide();
        }
    }
    if (name) {
        name->SetLine1(destroyable->GetName(), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        name->ShowLine1(-1.0f);
    }
}

void UISkillsDungeon::SetBattleMod()
{
    if (GameObject* container = GetSkillsContainer()) container->SetActive(true);
}

// The container stays a separate switch from the bar itself: in this class SetBattleMod is what
// turns it back on.
void UISkillsDungeon::SetExploModAndShow()
{
    Show();
    if (GameObject* container = GetSkillsContainer()) container->SetActive(false);
}

// The skill is not needed, since every run-time button comes from the same pool. Null means no
// button, with a warning that tells which of the two requirements is lacking.
GameObject* UISkillsDungeon::InstanciatePrefabBtnSkill(Data::ISkill*)
{
    Brasswick::Engine::UIObjectPool* pool = SkillPool();
    if (!pool) {
        Warn("the configuration's pool 'poolPrBtnSkill' is missing: a skill without equipment gets no button");
        return nullptr;
    }
    GameObject* container = GetSkillsContainer();
    if (!container) {
        Warn("'skillsContainer' is not set: a skill without equipment gets no button");
        return nullptr;
    }
    return pool->Spawn(container);
}

std::string UISkillsDungeon::GetPrefabBtnSkill(Data::ISkill*) const
{
    auto* library = Brasswick::Libraries::UIDungeonLibrary::Instance();
    return library ? library->prefabBtnEquipment : std::string();
}

// Without a pool the call does nothing, and the button stays where it is.
void UISkillsDungeon::DestroyBtnSkill(GameObject* button)
{
    if (Brasswick::Engine::UIObjectPool* pool = SkillPool()) pool->Despawn(button);
}

} // namespace Cindral::Dungeon::UI
