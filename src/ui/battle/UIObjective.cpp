#include "ui/battle/UIObjective.h"

#include "hub/Objective.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

#include <utility>

namespace Cindral::Dungeon::UI {

namespace {
constexpr Brasswick::Engine::Color kReached{0.45f, 0.9f, 0.5f, 1.0f};
constexpr Brasswick::Engine::Color kMissed{0.95f, 0.35f, 0.3f, 1.0f};
constexpr Brasswick::Engine::Color kOpen{0.93f, 0.89f, 0.84f, 1.0f};
} // namespace

void UIObjective::Initialize(std::shared_ptr<Exploration::Objective> value)
{
    objective = std::move(value);
    text = objective ? objective->GetName() : std::string();
    outcome = OUTCOME::UNKNOWN;
    Write();
}

void UIObjective::Refresh(bool success)
{
    outcome = success ? OUTCOME::SUCCESS : OUTCOME::FAILURE;
    Write();
}

void UIObjective::Write() const
{
    auto* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>();
    if (!label) return;
    label->SetText(text);
    label->SetColor(outcome == OUTCOME::SUCCESS ? kReached : outcome == OUTCOME::FAILURE ? kMissed : kOpen);
}

} // namespace Cindral::Dungeon::UI
