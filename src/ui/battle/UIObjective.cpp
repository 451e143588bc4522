/*
 * Keeps a row's name and outcome as its own state and draws them on the label. Initialize binds
 * the objective and resets the outcome; the Refresh overloads then set the outcome and the success
 * mark. Write draws the stored state at once, while a label with a typewriter takes its text
 * through that in the state overload.
 */
#include "ui/battle/UIObjective.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;

namespace {
constexpr Brasswick::Engine::Color kReached{0.45f, 0.9f, 0.5f, 1.0f};
constexpr Brasswick::Engine::Color kMissed{0.95f, 0.35f, 0.3f, 1.0f};
constexpr Brasswick::Engine::Color kOpen{0.93f, 0.89f, 0.84f, 1.0f};
} // namespace

void UIObjective::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtObjective = fields.GetString("txtObjective", txtObjective);
    imgIconSuccess = fields.GetString("imgIconSuccess", imgIconSuccess);
}

void UIObjective::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "txtObjective", txtObjective, "label");
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "imgIconSuccess", imgIconSuccess, "image");
}

Brasswick::Engine::Label* UIObjective::TextLabel() const
{
    // Without a path the label is taken from the row's own object, unlike the mark, which is then
    // simply absent.
    if (txtObjective.empty()) return GetGameObject()->GetComponent<Brasswick::Engine::Label>();
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), txtObjective);
}

Brasswick::Engine::GameObject* UIObjective::SuccessMark() const
{
    return imgIconSuccess.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), imgIconSuccess);
}

// Leaves the success mark and the row's active state as they are; these change only in the Refresh
// overloads.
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
    if (Brasswick::Engine::GameObject* mark = SuccessMark()) mark->SetActive(success);
}

void UIObjective::Refresh(std::optional<Exploration::Objective::STATE> given)
{
    using STATE = Exploration::Objective::STATE;
    // A row without an objective, or with one not yet started, is switched off here, yet its text,
    // outcome and mark are still brought up to date below.
    GetGameObject()->SetActive(objective && objective->IsStarted());
    text = objective ? objective->GetName() : std::string();
    // The given state wins over the objective's own; with neither, the row counts as in progress
    // and gets the open colour.
    const STATE state = given ? *given : objective ? objective->GetState() : STATE::IN_PROGRESS;
    outcome = state == STATE::SUCCESS ? OUTCOME::SUCCESS : state == STATE::FAIL ? OUTCOME::FAILURE : OUTCOME::UNKNOWN;
    Brasswick::Engine::Label* label = TextLabel();
    auto* typewriter = label ? label->GetGameObject()->GetComponent<UIStarholdProgressiveTextMeshPro>() : nullptr;
    // The typewriter is given the text instead of the label, so only the colour is set directly.
    // Clear comes before Launch so that typing starts from nothing even when the name is
    // unchanged.
    if (typewriter) {
        label->SetColor(outcome == OUTCOME::SUCCESS ? kReached : outcome == OUTCOME::FAILURE ? kMissed : kOpen);
        typewriter->Clear();
        typewriter->Launch(text);
    } else {
        Write();
    }
    if (Brasswick::Engine::GameObject* mark = SuccessMark()) mark->SetActive(state == STATE::SUCCESS);
}

void UIObjective::Refresh(Hub::MissionData::MISSION_STATE missionState)
{
    using STATE = Exploration::Objective::STATE;
    // Every mission state other than SUCCESS is shown as failed. The explicit optional selects the
    // overload above, so a row whose objective has not started is hidden here too.
    Refresh(std::optional<STATE>(missionState == Hub::MissionData::MISSION_STATE::SUCCESS ? STATE::SUCCESS : STATE::FAIL));
}

void UIObjective::Write() const
{
    Brasswick::Engine::Label* label = TextLabel();
    if (!label) return;
    label->SetText(text);
    label->SetColor(outcome == OUTCOME::SUCCESS ? kReached : outcome == OUTCOME::FAILURE ? kMissed : kOpen);
}

} // namespace Cindral::Dungeon::UI
