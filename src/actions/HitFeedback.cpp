/*
 * Gathers small stateless helpers for showing hits: questions about a unit, a random translated
 * line, a warning and floating text steps. Text() and Spoken() only build a step and return it;
 * the caller has to play it.
 */
#include "actions/HitFeedback.h"

#include "entities/ColorConstant.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/NodeUtils.h"
#include "entities/Player.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Actions {

// A null node needs no check of its own: the cast of null gives null, and each later link passes
// that on until the result is none.
std::optional<Entities::Faction::TYPE> HitFeedback::FactionType(const Entities::INode* node)
{
    const auto* member = dynamic_cast<const Entities::INodePlayer*>(node);
    const auto player = member ? member->GetPlayer() : nullptr;
    // The conditional yields a temporary, which this reference keeps alive to the end of the
    // function.
    const auto& faction = player ? player->Faction() : nullptr;
    if (!faction) return std::nullopt;
    return faction->type;
}

bool HitFeedback::IsCommander(const Entities::INode* node) { return Entities::INodeExtensions::IsForgewright(node); }

bool HitFeedback::IsDead(Entities::INodeDestroyable* unit)
{
    return Cindral::Config::SearchINodeDestroyableConstraints::Dead(unit);
}

// Needs at least one term, since at() throws on an empty list.
std::string HitFeedback::PickLine(std::initializer_list<const char*> terms)
{
    const std::vector<const char*> list(terms);
    // The upper bound is exclusive: three terms give 0, 1 or 2, so the index stays inside the
    // list.
    const int chosen = Brasswick::Engine::Random::Range(0, static_cast<int>(list.size()));
    return Boot::I2LocalizationManager::TranslateAndFormat(list.at(static_cast<std::size_t>(chosen)));
}

void HitFeedback::Missing(const char* action, const std::string& what)
{
    Brasswick::Engine::Log::Warning(std::string("[") + action + "] no " + what + ": its step is left out");
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> HitFeedback::Text(Entities::INode* node, float duration,
                                                                       std::string text, Brasswick::Engine::Color color)
{
    auto step = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, duration);
    step->SetLine1(std::move(text), color);
    return step;
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> HitFeedback::Spoken(Entities::INode* node, float duration, std::string text)
{
    return Text(node, duration, std::move(text), Entities::ColorConstant::msgActionStandard);
}

} // namespace Cindral::Dungeon::Actions
