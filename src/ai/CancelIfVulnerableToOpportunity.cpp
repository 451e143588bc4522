/*
 * Combines a random slip with a search for enemies able to strike the unit. The draw comes first,
 * so a slip succeeds without running the search.
 */
#include "ai/CancelIfVulnerableToOpportunity.h"

#include "entities/INodeControllable.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/core/Random.h"

namespace Cindral::Dungeon::AI {

namespace {
// A draw in [0, 100): the engine's float range reaches its top, which would make 100 % fail
// on the last value.
constexpr int kDrawSteps = 1 << 24;
double DrawPercent()
{
    // Multiplying by 100.0 first keeps the division in floating point; in integers a draw below
    // kDrawSteps would divide to 0. The step 8388608, half of kDrawSteps, gives 50.0.
    return 100.0 * Brasswick::Engine::Random::Range(0, kDrawSteps) / kDrawSteps;
}
} // namespace

void CancelIfVulnerableToOpportunity::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    errorPercent = fields.Fields().GetInt("errorPercent", errorPercent);
}

Brasswick::Engine::TaskStatus CancelIfVulnerableToOpportunity::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    auto* unit = dynamic_cast<Entities::INodeControllable*>(nodeSkillable.Get());
    if (!unit) return TaskStatus::Success;
    // The comparison is strict: at 0 no draw slips, at 100 every draw below 100 does, and at 10 a
    // draw of 9.99 slips while 10.0 goes on to the search.
    if (DrawPercent() < errorPercent) return TaskStatus::Success;
    return Config::SearchINodeControllableFactory::GetAllEnemyCanOpportunityCanTarget(unit).empty() ? TaskStatus::Success
                                                                                                    : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
