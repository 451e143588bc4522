#include "ui/UIWindowLoadGame.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIWindowManager.h"
#include "ui/contexts/GameContextLoadGame.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Label;
using Saves::SaveManager;
using Saves::SaveState;

namespace {

constexpr int kManualSlots = 10;
const Brasswick::Engine::Color kColorAutoSave{0.0f, 0.0f, 0.0f, 1.0f};
const Brasswick::Engine::Color kColorSave{30.0f / 255.0f, 68.0f / 255.0f, 32.0f / 255.0f, 1.0f};

void SetLabel(GameObject& row, const char* child, const std::string& text)
{
    GameObject* line = row.FindChild(child);
    if (Label* label = line ? line->GetComponent<Label>() : nullptr) label->SetText(text);
}

// Newest first; equal dates keep the store's order.
std::vector<UIWindowLoadGame::StatePtr> NewestFirst(std::vector<UIWindowLoadGame::StatePtr> states)
{
    std::stable_sort(states.begin(), states.end(), [](const auto& a, const auto& b) {
        return a->data.dateUpdated > b->data.dateUpdated;
    });
    return states;
}

} // namespace

void UIWindowLoadGame::Setup(UIWindowManager* windowManager, Callback close, LoadCallback load)
{
    manager = windowManager;
    onClose = std::move(close);
    onLoad = std::move(load);
    Bind(Part<Brasswick::Engine::Button>(backPath), [this] {
        if (onClose) onClose();
    });
}

void UIWindowLoadGame::BeforeOpen()
{
    PushContextLayer(Contexts::GameContextLoadGame::Instance());
    Rebuild();
}

Brasswick::Engine::Routine UIWindowLoadGame::BeforeClose()
{
    PopContextLayer();
    co_return;
}

GameObject* UIWindowLoadGame::AddRow(GameObject& parent, const std::string& path)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    GameObject* row = app ? app->Scenes().Instantiate(path, &parent) : nullptr;
    if (!row) {
        Brasswick::Engine::Log::Error("UIWindowLoadGame: no row template \"" + path + "\"");
        return nullptr;
    }
    entries.emplace_back(row);
    return row;
}

void UIWindowLoadGame::AddSaveRow(GameObject& parent, const StatePtr& state)
{
    GameObject* row = AddRow(parent, templatePath);
    if (!row) return;
    if (auto* image = row->GetComponent<Brasswick::Engine::Image>()) {
        image->SetColor(state->data.type == SaveState::Data::TYPE::AUTOSAVE ? kColorAutoSave : kColorSave);
    }
    // Save names are the player's own text: shown as given, never read as markup.
    SetLabel(*row, "Line1", state->GetName());
    SetLabel(*row, "Line2", state->data.missionName);
    SetLabel(*row, "Line3", state->GetLine3());
    if (auto* button = row->GetComponent<Brasswick::Engine::Button>()) {
        // A row starts one load at most; the next opening builds new rows.
        auto isLoading = std::make_shared<bool>(false);
        button->OnClick().AddListener([this, state, isLoading] {
            if (*isLoading) return;
            *isLoading = true;
            if (onLoad) onLoad(state);
        });
    }
}

void UIWindowLoadGame::Rebuild()
{
    for (const auto& entry : entries) {
        if (GameObject* old = entry.Get()) GameObject::DestroyImmediate(old);
    }
    entries.clear();
    SetDefaultSelectable(nullptr);
    GameObject* parent = Part(entriesPath);
    if (!parent) return;
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::MOUSE) {
        for (const StatePtr& state : NewestFirst(SaveManager::GetAllSaveStates())) AddSaveRow(*parent, state);
        if (!entries.empty()) {
            SetDefaultSelectable(entries.front().Get());
        } else {
            // Never blank; the row that says so is no choice, so Back stays the default.
            AddRow(*parent, noSaveTemplatePath);
        }
        return;
    } else {
        for (const StatePtr& state : NewestFirst(SaveManager::GetAutoSaveStates())) AddSaveRow(*parent, state);
        for (int index = 0; index < kManualSlots; ++index) {
            if (StatePtr state = SaveManager::Get(index)) {
                AddSaveRow(*parent, state);
            } else if (GameObject* row = AddRow(*parent, emptyTemplatePath)) {
                SetLabel(*row, "Index", std::to_string(index + 1));
            }
        }
    }
    if (!entries.empty()) SetDefaultSelectable(entries.front().Get());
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
