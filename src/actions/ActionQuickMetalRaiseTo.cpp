#include "actions/ActionQuickMetalRaiseTo.h"

#include "blackbox/StandInCalls.h"
#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "platform/scene/GameObject.h"

#include <sstream>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Actions {

ActionQuickMetalRaiseTo::ActionQuickMetalRaiseTo(Entities::QuickMetal* item, float height, float duration,
                                                 std::function<void()> onMetalRaiseEnded)
    : ActionItem(item), height(height), duration(duration), onMetalRaiseEnded(std::move(onMetalRaiseEnded))
{
}

void ActionQuickMetalRaiseTo::ManageSteps()
{
    std::ostringstream note;
    note << "ActionQuickMetalRaiseTo " << (item ? item->GetGameObject()->Name() : std::string("(none)")) << ' ' << height
         << ' ' << duration;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(note.str());
    if (item && item->data) item->data->height = height;
    if (onMetalRaiseEnded) onMetalRaiseEnded();
}

} // namespace Cindral::Dungeon::Actions
