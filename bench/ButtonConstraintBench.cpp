// A shop screen of 500 framework buttons in a grid on a canvas, each with a ship-skill
// constraint that polls its tile every frame and an image effect that recolours it per state.
// The whole frame is timed: the buttons' work, the UI's layout point, graphic order, routing
// and drawing. An idle frame (no answer changes) must stay under 1 % of a 33 ms frame (330 us)
// and refresh no button; the refreshes and state applications are counted, not timed.

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"
#include "ui/buttons/UiButtonConstraintShipSkillUnlocked.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectImage.h"
#include "framework/UI/Buttons/UiButton.h"
#include "hub/ShipSkill.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "platform/window/Screen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;
using Brasswick::UI::UiButton;

constexpr int kButtons = 500;
constexpr int kUnlocked = 20;

// A ship skill without a lasting effect, so unlocking it changes nothing but the record.
class BenchShipSkill : public Cindral::Hub::ShipSkill {
public:
    std::string_view TypeName() const override { return "BenchShipSkill"; }
    void Execute() override {}
    std::string GetDescription() const override { return {}; }
};

// Always valid; counts how often its button asks, which is once per refresh.
class RefreshCounter : public Brasswick::UI::UiButtonConstraint {
public:
    static inline long refreshes = 0;
    bool IsValid() override
    {
        ++refreshes;
        return true;
    }
};

struct Shop {
    Application app{std::filesystem::temp_directory_path()};
    std::vector<std::shared_ptr<BenchShipSkill>> skills;
    std::vector<UiButton*> buttons;
    long stateUpdates = 0;

    explicit Shop(bool withConstraints)
    {
        auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        Cindral::Saves::SaveManager::Set(campaign);
        Screen::Resized(1280, 720);
        Scene* scene = app.Scenes().CreateScene("Shop");
        GameObject* canvas = scene->CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* list = canvas->CreateChild("ShipSkills");
        auto* area = list->AddComponent<RectTransform>();
        area->SetAnchorMin({0.0f, 0.0f});
        area->SetAnchorMax({1.0f, 1.0f});
        area->SetSizeDelta({0.0f, 0.0f});
        auto* grid = list->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({48.0f, 26.0f});
        grid->SetSpacing({2.0f, 2.0f});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 25);
        scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        for (int i = 0; i < kButtons; ++i) {
            auto skill = std::make_shared<BenchShipSkill>();
            skills.push_back(skill);
            if (i < kUnlocked) campaign->dataStarhold->tech->AddShipSkill(skill);
            GameObject* object = list->CreateChild("ShipSkill" + std::to_string(i));
            object->AddComponent<RectTransform>();
            auto* image = object->AddComponent<Image>();
            object->AddComponent<Button>();
            auto* tile = object->AddComponent<Cindral::Hub::UIStarholdShopShipSkillButton>();
            tile->shipSkill = skill;
            // The button comes last, as in a loaded scene its enabling refresh sees every
            // constraint and effect already there.
            object->AddComponent<RefreshCounter>();
            if (withConstraints) {
                object->AddComponent<Brasswick::UI::UiButtonConstraintShipSkillUnlocked>()->UIShipskill.Set(tile);
            }
            auto* effect = object->AddComponent<Brasswick::UI::UiButtonEffectImage>();
            effect->image.Set(image);
            effect->updateColor = true;
            effect->disabled.color = Color{0.5f, 0.5f, 0.5f, 1.0f};
            UiButton* button = object->AddComponent<UiButton>();
            // Without constraints the locked ones are held non-interactable by hand, so both
            // screens look alike and differ only by the polling.
            if (!withConstraints && i >= kUnlocked) button->SetOverrideInteractable(false);
            button->OnStateUpdated.Add([this](UiButton::STATE) { ++stateUpdates; });
            buttons.push_back(button);
        }
        RefreshCounter::refreshes = 0;
        app.Tick();  // start pass and first poll: the unlocked ones refresh once
        app.Tick();
    }
    ~Shop() { Cindral::Saves::SaveManager::Unload(); }

    int Interactable() const
    {
        int count = 0;
        for (UiButton* button : buttons) count += button->IsInteractable() ? 1 : 0;
        return count;
    }
};

void IdleFrames(benchmark::State& state, bool withConstraints)
{
    Shop shop(withConstraints);
    if (shop.Interactable() != kUnlocked) {
        state.SkipWithError("the screen did not settle on the unlocked ship skills");
        return;
    }
    if (RefreshCounter::refreshes != (withConstraints ? kUnlocked : 0)) {
        state.SkipWithError("the first frame refreshed other buttons than the valid ones");
        return;
    }
    RefreshCounter::refreshes = 0;
    shop.stateUpdates = 0;
    for (auto _ : state) {
        shop.app.Tick();
    }
    state.counters["buttons"] = kButtons;
    state.counters["idleRefreshes"] = static_cast<double>(RefreshCounter::refreshes);
    state.counters["idleStateUpdates"] = static_cast<double>(shop.stateUpdates);
    if (RefreshCounter::refreshes != 0 || shop.stateUpdates != 0) {
        state.SkipWithError("an idle frame refreshed a button");
    }
}

// The frame with every constraint polling; compare with the same screen without constraints.
void BM_IdleShopFrame(benchmark::State& state) { IdleFrames(state, true); }
BENCHMARK(BM_IdleShopFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleShopFrameWithoutConstraints(benchmark::State& state) { IdleFrames(state, false); }
BENCHMARK(BM_IdleShopFrameWithoutConstraints)->Unit(benchmark::kMicrosecond);

} // namespace
