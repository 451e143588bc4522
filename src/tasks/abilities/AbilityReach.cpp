/*
 * Turns a skill's default targeting rule into what an aim draws: a disc scaled to the rule's
 * range, and the grid cells its search touched. Search and Disc each fetch the rule through
 * DefaultRule, so both work from the same one. Cells and HideCells take the finished search from
 * the caller, since nothing is held here between calls.
 */
#include "tasks/abilities/AbilityReach.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeSkillable.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/AreaRange.h"
#include "grid/TargetDestroyableSearch.h"
#include "timelines/StepHUDGridRadiusNodeHide.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDObjectShow.h"
#include "ui/hud/HUDRadiusNode.h"

namespace Cindral::Dungeon::Abilities::Tasks {

std::shared_ptr<Data::SkillBehaviourTargetInfo> AbilityReach::DefaultRule(const Data::ISkill* skill)
{
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    return targeting ? targeting->GetDefaultInfo() : nullptr;
}

std::shared_ptr<Grids::TargetDestroyableSearch> AbilityReach::Search(Entities::INodeSkillable* owner, const Data::ISkill* skill)
{
    auto rule = DefaultRule(skill);
    if (!rule || !owner) return nullptr;
    auto search = std::make_shared<Grids::TargetDestroyableSearch>(owner, rule);
    // Cells and HideCells read the nodes of this search, so it has to run before it is handed out.
    search->SearchTarget(true);
    return search;
}

AbilityReach::Step AbilityReach::Disc(const std::string& id, Shape shape, const Entities::INodeSkillable* owner, const Data::ISkill* skill)
{
    const auto rule = DefaultRule(skill);
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    // A missing rule or area gives 0, and the disc is still built, with a scale of (0, 1, 0).
    const float reach = area ? area->GetRange().Max() : 0.0f;
    const auto* shapes = Brasswick::Libraries::ShapeLibrary::Instance();
    const glm::vec3 centre = owner ? owner->GetCenterPosition() : glm::vec3(0.0f);
    // The reach is a radius and the scale a width, hence the doubling: a reach of 6 gives (12, 1,
    // 12).
    return std::make_shared<Timelines::StepHUDObjectShow>(id, shapes ? shapes->*shape : std::string(), centre, centre,
                                                          glm::vec3(2.0f * reach, 1.0f, 2.0f * reach));
}

AbilityReach::Step AbilityReach::Cells(const Grids::TargetDestroyableSearch& search, Brasswick::Engine::Color colour)
{
    // The colour is captured by value because the step can call the lambda after this function has
    // returned.
    return std::make_shared<Timelines::StepHUDGridRadiusNodeShow>(search.GetNodes(),
                                                                  [colour](UI::HUDRadiusNode& cell) { cell.SetColor(colour); });
}

AbilityReach::Step AbilityReach::HideCells(const Grids::TargetDestroyableSearch& search)
{
    return std::make_shared<Timelines::StepHUDGridRadiusNodeHide>(search.GetNodes());
}

} // namespace Cindral::Dungeon::Abilities::Tasks
