/*
 * Collects a skin and a list of slot actions through chained setters, then shows them on the
 * shared controller legend while the context is active. Enable opens the legend at once or after a
 * frame delay, and both paths end in Open, which fills the slots. Disable cancels any pending
 * opening, closes the legend and empties the same slots. The list is kept, so the next Enable
 * fills them again.
 */
#include "ui/contexts/GameContextBehaviourControllerHelperOpen.h"

#include "framework/Utils/TimeManager.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Contexts {

using Dungeon::UI::ControllerHelper;
using Dungeon::UI::ControllerManager;

GameContextBehaviourControllerHelperOpen& GameContextBehaviourControllerHelperOpen::SetSkin(SKIN value)
{
    skin = value;
    return *this;
}

GameContextBehaviourControllerHelperOpen& GameContextBehaviourControllerHelperOpen::SetAction(ACTION_ID actionId,
                                                                                             std::string text,
                                                                                             GLOBAL_ACTION globalAction)
{
    // Entries are applied in list order, so a second one for the same slot replaces the first when
    // the legend opens.
    actions.emplace_back(actionId, std::move(text), globalAction);
    return *this;
}

// Generates the eight numbered setters, each forwarding to SetAction with its matching ACTION_ id.
#define CINDRAL_SET_ACTION(N)                                                                                     \
    GameContextBehaviourControllerHelperOpen& GameContextBehaviourControllerHelperOpen::SetAction##N(             \
        std::string text, GLOBAL_ACTION globalAction)                                                             \
    {                                                                                                             \
        return SetAction(ACTION_ID::ACTION_##N, std::move(text), globalAction);                                   \
    }
CINDRAL_SET_ACTION(1)
CINDRAL_SET_ACTION(2)
CINDRAL_SET_ACTION(3)
CINDRAL_SET_ACTION(4)
CINDRAL_SET_ACTION(5)
CINDRAL_SET_ACTION(6)
CINDRAL_SET_ACTION(7)
CINDRAL_SET_ACTION(8)
#undef CINDRAL_SET_ACTION

void GameContextBehaviourControllerHelperOpen::Enable(INDEX)
{
    // Zero or a negative count opens in this same call, without a callback.
    if (frameToWait < 1) {
        Open();
        return;
    }
    // The callback holds only a weak reference, so a waiting delay doesn't keep this behaviour
    // alive. It also needs the object to be owned by a shared_ptr, or the lock fails and nothing
    // opens. With generation 0 at Enable, a Disable during the wait makes it 1, and the callback
    // drops out.
    Brasswick::Utils::TimeManager::Delay(static_cast<int>(frameToWait),
                                         [weak = weak_from_this(), expected = generation] {
                                             auto self = weak.lock();
                                             if (self && self->generation == expected) self->Open();
                                         });
}

void GameContextBehaviourControllerHelperOpen::Open()
{
    ControllerManager::OpenControllerHelper(skin);
    ControllerHelper* helper = ControllerManager::GetControllerHelper();
    if (!helper) return;
    for (const Action& action : actions) {
        // Ids count from 0 and slots from 1: id value 2 fills slot 3. Ids outside the legend's
        // range are skipped.
        const int slot = static_cast<int>(action.actionId) + 1;
        if (slot < 1 || slot > ControllerHelper::SLOT_COUNT) continue;
        switch (slot) {
        case 1: helper->SetAction1(action.text, action.globalAction); break;
        case 2: helper->SetAction2(action.text, action.globalAction); break;
        case 3: helper->SetAction3(action.text, action.globalAction); break;
        case 4: helper->SetAction4(action.text, action.globalAction); break;
        case 5: helper->SetAction5(action.text, action.globalAction); break;
        case 6: helper->SetAction6(action.text, action.globalAction); break;
        case 7: helper->SetAction7(action.text, action.globalAction); break;
        default: helper->SetAction8(action.text, action.globalAction); break;
        }
    }
}

void GameContextBehaviourControllerHelperOpen::Disable(INDEX)
{
    ++generation;
    ControllerManager::CloseControllerHelper();
    // Fetched after the close; with no helper there are no slots to empty.
    ControllerHelper* helper = ControllerManager::GetControllerHelper();
    if (!helper) return;
    // The slots this context filled stay empty when the device changes later; others are
    // only hidden by the close.
    for (const Action& action : actions) {
        const int slot = static_cast<int>(action.actionId) + 1;
        if (slot < 1 || slot > ControllerHelper::SLOT_COUNT) continue;
        switch (slot) {
        case 1: helper->SetAction1("", GLOBAL_ACTION::NONE); break;
        case 2: helper->SetAction2("", GLOBAL_ACTION::NONE); break;
        case 3: helper->SetAction3("", GLOBAL_ACTION::NONE); break;
        case 4: helper->SetAction4("", GLOBAL_ACTION::NONE); break;
        case 5: helper->SetAction5("", GLOBAL_ACTION::NONE); break;
        case 6: helper->SetAction6("", GLOBAL_ACTION::NONE); break;
        case 7: helper->SetAction7("", GLOBAL_ACTION::NONE); break;
        default: helper->SetAction8("", GLOBAL_ACTION::NONE); break;
        }
    }
}

// Disable ignores its slot argument, so MAIN has no influence here; removing the layer also
// cancels a delayed opening.
void GameContextBehaviourControllerHelperOpen::RemoveLayer() { Disable(INDEX::MAIN); }

} // namespace Cindral::Contexts
