#include "timelines/StepUICognitionPointsUpdate.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/scene/GameObject.h"
#include "ui/battle/UICognitionGaugeBattle.h"
#include "ui/battle/UICognitionGaugeExplo.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::Timelines {

StepUICognitionPointsUpdate::StepUICognitionPointsUpdate(Entities::NodePlayer* side)
    : sideName(side && side->GetGameObject() ? side->GetGameObject()->Name() : std::string("none"))
{
    if (side && side->GetNodePlayerData()) tacticalPoint = side->GetNodePlayerData()->tacticalPoint;
    SetInstant();
}

void StepUICognitionPointsUpdate::Start()
{
    // The battle's gauge and the exploration's: whichever the mission interface holds.
    if (auto* battle = UI::UIManager::GetUI<UI::UICognitionGaugeBattle>()) battle->SetValue(tacticalPoint);
    if (auto* explo = UI::UIManager::GetUI<UI::UICognitionGaugeExplo>()) explo->SetValue(tacticalPoint);
    // The recorded timeline's trace of the mission's steps, in order.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUICognitionPointsUpdate " + sideName);
}

} // namespace Cindral::Dungeon::Timelines
