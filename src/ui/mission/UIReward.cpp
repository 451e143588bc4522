#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::UI {

void UIReward::Hide() {}

void UIReward::SetGameContext(Brasswick::GameSystems::Contexts::IGameContext* /*context*/) {}

} // namespace Cindral::Dungeon::UI
