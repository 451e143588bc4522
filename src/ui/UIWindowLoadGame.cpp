/*
 * Lists saves as rows and hands the chosen one to the load callback. Refresh rebuilds the list on
 * each opening, in one of two layouts: with a mouse, the existing saves by date; with any other
 * controller, the autosaves followed by the numbered manual slots, empty ones included. The rows
 * are tracked in entries, which is cleared first and then used to pick the default selection and
 * to chain navigation.
 */
#include "ui/UIWindowLoadGame.h"

#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UISaveRows.h"
#include "ui/UIWindowLoadGameItem.h"
#include "ui/UIWindowLoadGameItemEmpty.h"
#include "ui/UIWindowManager.h"
#include "ui/contexts/GameContextLoadGame.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Saves::SaveManager;

namespace {

constexpr int kManualSlots = 10;

// Newest first; equal dates keep the store's order.
std::vector<UIWindowLoadGame::StatePtr> NewestFirst(std::vector<UIWindowLoadGame::StatePtr> states)
{
    // The strict comparison lets the stable sort keep ties in order: dates 5, 9, 5 become 9, then
    // the two 5s as they came. The states must not be null, since each one is dereferenced.
    std::stable_sort(states.begin(), states.end(), [](const auto& a, const auto& b) {
        return a->data.dateUpdated > b->data.dateUpdated;
    });
    return states;
}

} // namespace

void UIWindowLoadGame::Setup(UIWindowManager* manager, Callback close, LoadCallback load)
{
    windowManager = manager;
    onCloseWindow = std::move(close);
    onLoad = std::move(load);
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] { BtnClose(); });
}

void UIWindowLoadGame::BtnClose()
{
    if (onCloseWindow) {
        // A copy, so that the callback may call Setup again without destroying the function it is
        // running in.
        Callback run = onCloseWindow;
        run();
    }
}

void UIWindowLoadGame::BeforeOpen()
{
    PushContextLayer(Contexts::GameContextLoadGame::Instance());
    // Done before the window shows, so saves made or deleted since the last opening are taken into
    // account.
    Refresh();
}

void UIWindowLoadGame::AfterOpen()
{
    // The opening already focused it; a frame later the rows' layout has settled.
    if (GameObject* first = DefaultSelectable()) ControllerManager::SetSelectedObject(first, 1);
}

Brasswick::Engine::Routine UIWindowLoadGame::BeforeClose()
{
    PopContextLayer();
    co_return;
}

// Does nothing when no row could be created; a template without the item component is logged and
// its row is left uninitialised.
void UIWindowLoadGame::AddSaveRow(GameObject& parent, const StatePtr& state)
{
    GameObject* row = UISaveRows::AddRow(parent, templatePath, "UIWindowLoadGame", entries);
    if (!row) return;
    auto* item = row->GetComponent<UIWindowLoadGameItem>();
    if (!item) {
        Brasswick::Engine::Log::Error("UIWindowLoadGame: row template \"" + templatePath + "\" has no UIWindowLoadGameItem");
        return;
    }
    // onLoad is read when a row is chosen, so the rows follow a later Setup without being rebuilt.
    item->Initialize(windowManager.Get(), this, state, [this](const StatePtr& chosen) {
        if (onLoad) onLoad(chosen);
    });
}

void UIWindowLoadGame::Refresh()
{
    UISaveRows::ClearRows(entries);
    // Dropped together with the old rows, so the default cannot stay on a row that has been
    // cleared, even if the entries parent is missing and the method returns early.
    SetDefaultSelectable(nullptr);
    GameObject* parent = Part(entriesPath);
    if (!parent) return;
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE) {
        for (const StatePtr& state : NewestFirst(SaveManager::GetAllSaveStates())) AddSaveRow(*parent, state);
        if (entries.empty()) {
            // Never blank; the row that says so is no choice, so Back stays the default.
            UISaveRows::AddRow(*parent, noSaveTemplatePath, "UIWindowLoadGame", entries);
        } else {
            SetDefaultSelectable(entries.front().Get());
        }
    } else {
        for (const StatePtr& state : NewestFirst(SaveManager::GetAutoSaveStates())) AddSaveRow(*parent, state);
        // Manual slots go by index, not date, so a slot keeps its place whether used or empty.
        // With two autosaves and saves in slots 0 and 3, the list has twelve rows: two autosaves,
        // then ten slots, eight of them empty.
        for (int index = 0; index < kManualSlots; ++index) {
            if (StatePtr state = SaveManager::Get(index)) {
                AddSaveRow(*parent, state);
            } else if (GameObject* row = UISaveRows::AddRow(*parent, emptyTemplatePath, "UIWindowLoadGame", entries)) {
                if (auto* empty = row->GetComponent<UIWindowLoadGameItemEmpty>()) {
                    // The row is told its slot number because there is no save state to take it
                    // from.
                    empty->Initialize(index);
                } else {
                    Brasswick::Engine::Log::Error("UIWindowLoadGame: row template \"" + emptyTemplatePath +
                                                  "\" has no UIWindowLoadGameItemEmpty");
                }
            }
        }
        if (!entries.empty()) SetDefaultSelectable(entries.front().Get());
    }
    // Comes after the last row is added, since it links the rows as entries holds them now,
    // together with Back when that has a path.
    UISaveRows::ChainRows(entries, backPath.empty() ? nullptr : Part(backPath));
    UISaveRows::ScrollToTop(*parent);
}

void UIWindowLoadGame::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    entriesPath = fields.GetString("entries", "Entries");
    templatePath = fields.GetString("entryTemplate", "UI/WindowLoadGameItem");
    emptyTemplatePath = fields.GetString("emptyTemplate", "UI/WindowLoadGameItemEmpty");
    noSaveTemplatePath = fields.GetString("noSaveTemplate", "UI/WindowLoadGameNoSave");
    backPath = fields.GetString("back", "Back");
}

} // namespace Cindral::Dungeon::UI
