#include "timelines/StepUIPostFXHurtVexil.h"

#include "platform/blackbox_support/ScreenEffectLog.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepUIPostFXHurtVexil::StepUIPostFXHurtVexil(std::string material, float duration)
    : material(std::move(material)), duration(duration)
{
    SetInstant();
}

void StepUIPostFXHurtVexil::Start()
{
    Brasswick::Engine::BlackboxSupport::ScreenEffectLog::Show(material, duration);
}

} // namespace Cindral::Dungeon::Timelines
