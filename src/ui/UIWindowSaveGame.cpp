/*
 * Lists the saves and runs each save through a chain of windows. Setup stores the caller's
 * functions, BeforeOpen has Refresh build the rows, and a row or NewSave hands its work to
 * RunSave. RunSave puts that work in the progress window, where it comes back into NewSave's
 * lambda or ReplaceSave; these call the stored function and rebuild the rows unless it failed. The
 * result then goes to OpenComplete or OpenFail, whose info window opens this one again.
 */
#include "ui/UIWindowSaveGame.h"

#include "framework/Utils/TimeManager.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "ui/UIPanel.h"
#include "ui/UISaveRows.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowSaveGameItem.h"
#include "ui/UIWindowSaveGameItemEmpty.h"
#include "ui/UIWindowSaveInProgress.h"
#include "ui/contexts/GameContextSaveGame.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>
#include <chrono>

namespace Cindral::Dungeon::UI {

using Boot::I2LocalizationManager;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::InputField;
using Saves::SaveManager;
using Saves::SaveResult;

namespace {

// The indexes run from 0 to 9. The mouse list is not bound by this number.
constexpr int kManualSlots = 10;
// Long enough for any save error the store gives, short enough for the info window.
constexpr int kErrorLimit = 160;
constexpr const char* kTitle = "Game/WindowPauseSave";

// Asked afresh by Refresh and OpenNewSavePopup instead of being stored, so a change of controller
// counts from the next call.
bool WithTheMouse()
{
    return ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE;
}

} // namespace

std::string UIWindowSaveGame::CleanText(std::string_view text, int limit)
{
    return Brasswick::Engine::InputField::Clean(text, limit);
}

void UIWindowSaveGame::SetRealtimeClock(std::function<double()> clock) { realtimeClock = std::move(clock); }

// The steady clock does not jump when the system time is changed, so the difference of two
// readings is a true duration.
double UIWindowSaveGame::Realtime()
{
    if (realtimeClock) return realtimeClock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void UIWindowSaveGame::Setup(UIWindowManager* manager, Callback close, ReplaceFunction replace, NewSaveFunction create)
{
    windowManager = manager;
    onCloseWindow = std::move(close);
    onReplaceSave = std::move(replace);
    onNewSave = std::move(create);
    // The path is empty by default, which means the scene has no such object to hide.
    if (!bgNewPath.empty()) {
        if (GameObject* bgNew = Part(bgNewPath)) bgNew->SetActive(false);
    }
    Bind(Part<Brasswick::Engine::Button>(closePath), [this] { BtnClose(); });
    Bind(Part<Brasswick::Engine::Button>(newSavePath), [this] { OpenNewSavePopup(); });
    Bind(Part<Brasswick::Engine::Button>(confirmPath), [this] { NewSave(); });
    Bind(Part<Brasswick::Engine::Button>(cancelPath), [this] { CloseNewSavePanel(); });
}

void UIWindowSaveGame::BtnClose()
{
    if (onCloseWindow) {
        // Runs a copy, so the callable stays alive even if the call leads to Setup replacing the
        // member.
        Callback run = onCloseWindow;
        run();
    }
}

// Rebuilds the list from nothing, so it can be called at any time after LoadFields. Without a
// rows' parent the list stays empty and there is no default selection.
void UIWindowSaveGame::Refresh()
{
    UISaveRows::ClearRows(entries);
    SetDefaultSelectable(nullptr);
    GameObject* parent = Part(entriesPath);
    if (!parent) return;
    // Rows get ReplaceSave and not the caller's function, so each replacement also handles the
    // campaign's name and rebuilds the list.
    ReplaceFunction replace = [this](const StatePtr& state) { return ReplaceSave(state); };
    auto addSave = [&](const StatePtr& state) {
        GameObject* row = UISaveRows::AddRow(*parent, templatePath, "UIWindowSaveGame", entries);
        if (!row) return;
        if (auto* item = row->GetComponent<UIWindowSaveGameItem>()) {
            item->Initialize(windowManager.Get(), state, replace);
        } else {
            Brasswick::Engine::Log::Error("UIWindowSaveGame: row template \"" + templatePath + "\" has no UIWindowSaveGameItem");
        }
    };
    if (WithTheMouse()) {
        newSaveName.clear();
        if (auto* field = nameFieldPath.empty() ? nullptr : Part<InputField>(nameFieldPath)) {
            // Refresh runs at each opening and after each successful save, so the old listeners go
            // first; otherwise one edit would call the handler several times.
            field->OnEndEdit().RemoveAllListeners();
            field->OnSubmitText().RemoveAllListeners();
            field->OnEndEdit().AddListener([this](const std::string& text) { SaveStateNameChanged(text); });
            // Submitting may also end the edit. Handling both is harmless, since the same text
            // gives the same name.
            field->OnSubmitText().AddListener([this](const std::string& text) { SaveStateNameChanged(text); });
        }
        std::vector<StatePtr> states = SaveManager::GetAllSaveStates();
        // Newest first; equal dates keep the store's order.
        std::stable_sort(states.begin(), states.end(), [](const StatePtr& a, const StatePtr& b) {
            return a->data.dateUpdated > b->data.dateUpdated;
        });
        for (const StatePtr& state : states) addSave(state);
    } else {
        // Here the loop index is the slot index, so free slots keep their place: with only slot 2
        // in use, the third row is a save and the other nine are empty ones.
        for (int index = 0; index < kManualSlots; ++index) {
            if (StatePtr state = SaveManager::Get(index)) {
                addSave(state);
            } else if (GameObject* row = UISaveRows::AddRow(*parent, emptyTemplatePath, "UIWindowSaveGame", entries)) {
                if (auto* empty = row->GetComponent<UIWindowSaveGameItemEmpty>()) {
                    empty->Initialize(windowManager.Get(), index, replace);
                } else {
                    Brasswick::Engine::Log::Error("UIWindowSaveGame: row template \"" + emptyTemplatePath +
                                                  "\" has no UIWindowSaveGameItemEmpty");
                }
            }
        }
    }
    if (!entries.empty()) SetDefaultSelectable(entries.front().Get());
    UISaveRows::ChainRows(entries, newSavePath.empty() ? nullptr : Part(newSavePath));
    UISaveRows::ScrollToTop(*parent);
}

void UIWindowSaveGame::SaveStateNameChanged(const std::string& text) { newSaveName = CleanText(text, kNameLimit); }

// Without the mouse there is no name to type, so the save starts at once. With it, the panel opens
// and the field is filled and focused; the save waits for the confirm button.
void UIWindowSaveGame::OpenNewSavePopup()
{
    if (!WithTheMouse()) {
        NewSave();
        return;
    }
    if (auto* panel = Part<UIPanel>(panelPath)) panel->Open();
    auto* field = Part<InputField>(nameFieldPath);
    if (!field) return;
    // Get without an argument is the running campaign, while Get(index) in Refresh is a stored
    // slot.
    const Saves::SaveState* running = SaveManager::Get();
    field->SetText(running ? running->GetDefaultName() : std::string());
    if (auto* events = Brasswick::Engine::EventSystem::Current()) events->SetSelectedGameObject(field->GetGameObject());
    field->ActivateInputField();
}

// Acts only on a panel that is open, so BeforeOpen and NewSave can call it without checking.
void UIWindowSaveGame::CloseNewSavePanel()
{
    if (auto* panel = panelPath.empty() ? nullptr : Part<UIPanel>(panelPath)) {
        if (panel->GetState() == UIPanel::STATE::OPEN) panel->Close(true);
    }
}

void UIWindowSaveGame::NewSave()
{
    CloseNewSavePanel();
    RunSave(windowManager.Get(), [this] {
        // The name is set before the caller's function runs, so that function finds it on the
        // running campaign. The lambda uses this window, which must still exist when the progress
        // window runs it.
        if (Saves::SaveState* running = SaveManager::Get()) running->data.saveStateName = newSaveName;
        SaveResult result = onNewSave ? onNewSave() : SaveResult::Success();
        if (result.state != SaveResult::STATE::FAIL) Refresh();
        return result;
    });
}

SaveResult UIWindowSaveGame::ReplaceSave(const StatePtr& state)
{
    Saves::SaveState* running = SaveManager::Get();
    const std::string previousName = running ? running->data.saveStateName : std::string();
    // The slot's name has to be in place before the caller's function runs, and the old one kept
    // before that for a failure. A null state leaves the name alone.
    if (running && state) running->data.saveStateName = CleanText(state->data.saveStateName, kNameLimit);
    SaveResult result = onReplaceSave ? onReplaceSave(state) : SaveResult::Success();
    // The pointer is compared with the current campaign before it is written through, because the
    // caller's function may have put another campaign in its place.
    if (result.state == SaveResult::STATE::FAIL) {
        // Nothing was written: the campaign keeps its own name, not the other slot's.
        if (running && SaveManager::Get() == running) running->data.saveStateName = previousName;
        return result;
    }
    Refresh();
    return result;
}

void UIWindowSaveGame::RunSave(UIWindowManager* manager, std::function<SaveResult()> save)
{
    // Without a manager or a progress window nothing is saved and nothing is reported. Setup must
    // follow before the progress window's AfterOpen, since that is what starts the action.
    auto* progress = manager ? manager->Open<UIWindowSaveInProgress>() : nullptr;
    if (!progress) return;
    Brasswick::Engine::ObjectRef<UIWindowManager> owner(manager);
    progress->Setup(I2LocalizationManager::TranslateAndFormat(kTitle),
                    I2LocalizationManager::TranslateAndFormat("Game/WindowInfoSaveInProgress"), [owner, save] {
                        const double start = Realtime();
                        const SaveResult result = save ? save() : SaveResult::Success();
                        // Looked up only after the save has run: if the manager or the window is
                        // gone, the save still took place but its outcome is not shown.
                        UIWindowManager* m = owner.Get();
                        UIWindowSaveGame* window = m ? m->GetWindow<UIWindowSaveGame>() : nullptr;
                        if (!window) return;
                        if (result.state == SaveResult::STATE::FAIL) {
                            window->OpenFail(result);
                            return;
                        }
                        const double taken = Realtime() - start;
                        // A save of 0.5 seconds waits another 2.5, so its outcome comes 3 seconds
                        // after the start. One of 2.4 seconds is past the lower limit and reports
                        // at once, as does one measured as zero.
                        if (taken > 0.0 && taken < kMinimumTimeBelow) {
                            // So that the in-progress window stays about the minimum shown time.
                            Brasswick::Utils::TimeManager::Delay(static_cast<float>(kMinimumShownTime - taken), [owner] {
                                UIWindowManager* later = owner.Get();
                                if (auto* w = later ? later->GetWindow<UIWindowSaveGame>() : nullptr) w->OpenComplete();
                            });
                        } else {
                            window->OpenComplete();
                        }
                    });
}

// The info window's callback holds the manager and not this window, and opening through the
// manager leads back to BeforeOpen, which rebuilds the rows. OpenFail works the same way.
void UIWindowSaveGame::OpenComplete()
{
    UIWindowManager* manager = windowManager.Get();
    auto* info = manager ? manager->Open<UIWindowInfo>() : nullptr;
    if (!info) return;
    Brasswick::Engine::ObjectRef<UIWindowManager> owner(manager);
    info->Setup(I2LocalizationManager::TranslateAndFormat(kTitle),
                I2LocalizationManager::TranslateAndFormat("Game/WindowInfoSaveCompleted"), [owner] {
                    if (UIWindowManager* m = owner.Get()) m->Open<UIWindowSaveGame>();
                });
}

void UIWindowSaveGame::OpenFail(const SaveResult& result)
{
    UIWindowManager* manager = windowManager.Get();
    auto* info = manager ? manager->Open<UIWindowInfo>() : nullptr;
    if (!info) return;
    Brasswick::Engine::ObjectRef<UIWindowManager> owner(manager);
    // The error is an argument, never the pattern: braces in it stay text.
    const std::string error = CleanText(result.error, kErrorLimit);
    info->Setup(I2LocalizationManager::TranslateAndFormat(kTitle),
                I2LocalizationManager::TranslateAndFormat("DlcSchismar/Game_WindowInfoSaveFailed", {error}), [owner] {
                    if (UIWindowManager* m = owner.Get()) m->Open<UIWindowSaveGame>();
                });
}

// The layer pushed here is the one BeforeClose pops, so the two must stay paired. Refresh comes
// before AfterOpen because it picks the row that AfterOpen focuses.
void UIWindowSaveGame::BeforeOpen()
{
    isDisplayed = true;
    PushContextLayer(Contexts::GameContextSaveGame::Instance());
    CloseNewSavePanel();
    Refresh();
}

void UIWindowSaveGame::AfterOpen()
{
    // The opening already focused it; a frame later the rows' layout has settled.
    if (GameObject* first = DefaultSelectable()) ControllerManager::SetSelectedObject(first, 1);
}

// The co_return is what makes this a coroutine; it finishes without waiting for anything.
Brasswick::Engine::Routine UIWindowSaveGame::BeforeClose()
{
    PopContextLayer();
    co_return;
}

// Cleared here and not in BeforeClose, so the flag stays on while the window is closing.
void UIWindowSaveGame::AfterClose() { isDisplayed = false; }

void UIWindowSaveGame::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIWindow::LoadFields(fields);
    entriesPath = fields.GetString("entries", "Entries");
    templatePath = fields.GetString("entryTemplate", "UI/WindowSaveGameItem");
    emptyTemplatePath = fields.GetString("emptyTemplate", "UI/WindowSaveGameItemEmpty");
    bgNewPath = fields.GetString("bgNew", "");
    panelPath = fields.GetString("newSavePanel", "NewSavePanel");
    nameFieldPath = fields.GetString("nameField", "NewSavePanel/Content/NameField");
    confirmPath = fields.GetString("confirm", "NewSavePanel/Content/Confirm");
    cancelPath = fields.GetString("cancel", "NewSavePanel/Content/Cancel");
    newSavePath = fields.GetString("newSave", "NewSave");
    closePath = fields.GetString("close", "Close");
}

} // namespace Cindral::Dungeon::UI
