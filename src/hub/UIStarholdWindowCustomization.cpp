#include "hub/UIStarholdWindowCustomization.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/IEquipment.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/CoroutineUtils.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorCustomization.h"
#include "hub/UIEquipment.h"
#include "hub/UISkillsMeta.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdCustomizationStorage.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdErrorMessage.h"
#include "hub/UIStarholdSkillTree.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/StoryDialog.h"
#include "ui/UIPanel.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextStarholdCohortCustomize.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDiscipline.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::GameSystems::Contexts::GameContextSystem;

namespace {

Saves::SaveDataStarhold* CurrentHub()
{
    const auto state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

std::vector<std::shared_ptr<ForgewrightData>>* Squad()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub && hub->team ? &hub->team->forgewrightsData : nullptr;
}

bool OneEach()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub && hub->Settings().TechWeaponOne();
}

// The tutorial popup once, at the middle, when the dialog and its saved flag exist.
template <class State>
void OfferTutorial(const std::shared_ptr<UI::StoryDialog>& dialog, const std::shared_ptr<State>& state, const char* caller)
{
    if (!dialog || !state) return;
    if (auto* popup = UI::UITutoStoryManager::Find(caller)) {
        popup->TryOpen(UI::UITutoStoryManager::POSITION::MIDDLE, dialog->messages, state, {});
    }
}

// The dimmer's running fade stops and a new one goes to `alpha` in 0.5 s.
std::shared_ptr<Brasswick::Engine::Tween> FadeDimmer(Brasswick::Engine::Image& dimmer, float alpha)
{
    Brasswick::Engine::Tweens::KillByTarget(&dimmer);
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> held(&dimmer);
    auto tween = Brasswick::Engine::Tweens::To<float>([held] { return held ? held->Alpha() : 0.0f; },
                                                      [held](const float& value) {
                                                          if (held) held->SetAlpha(value);
                                                      },
                                                      alpha, UIStarholdWindowCustomization::kDimmerSeconds);
    tween->SetTarget(&dimmer);
    return tween;
}

} // namespace

UIStarholdWindowCustomization::UIStarholdWindowCustomization() = default;
UIStarholdWindowCustomization::~UIStarholdWindowCustomization() = default;

IStarholdSector* UIStarholdWindowCustomization::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorCustomization>();
}

void UIStarholdWindowCustomization::Init()
{
    if (UIStarholdCustomizationStorage* shelf = Storage()) shelf->Refresh(nullptr);
}

std::shared_ptr<ForgewrightData> UIStarholdWindowCustomization::GetForgewright() const
{
    const auto* squad = Squad();
    if (!squad || forgewrightIndex < 0 || forgewrightIndex >= static_cast<int>(squad->size())) return nullptr;
    return (*squad)[static_cast<std::size_t>(forgewrightIndex)];
}

void UIStarholdWindowCustomization::Select()
{
    // A stale index (a commander lost for good since) shows nothing, as a negative one does.
    forgewrightData = GetForgewright();
    if (!forgewrightData) return;
    ForgewrightData& commander = *forgewrightData;

    for (const auto& each : *Squad()) {
        if (CustomizationForgewrightModel* model = each ? each->GetModel() : nullptr) {
            model->GetGameObject()->SetActive(each == forgewrightData);
        }
    }
    if (GameContextSystem::Instance()) {
        GameContextSystem::SetContext(Contexts::GameContextStarholdCohortCustomize::Instance(), GameContextSystem::INDEX::MAIN);
    }
    if (GameObject* holder = ContainerCustomizationSlots()) holder->SetActive(true);
    commander.UnlistenSkillTree();
    for (UIStarholdCustomizationSlot* slot : Slots()) slot->Init(commander.GetEquipment(slot->slot));
    if (Dungeon::UI::UIPanel* panel = EntityInfoPanel()) panel->Open();
    if (UIStarholdCustomizationStorage* shelf = Storage()) shelf->Open();

    RefreshEntityInfo();
    RefreshSkills();
    if (UIStarholdCustomizationStorage* shelf = Storage()) shelf->Refresh(forgewrightData);
    if (UIStarholdSkillTree* tree = SkillTree()) tree->Populate(forgewrightData);
    Listen(commander, true);
    Dungeon::UI::ControllerManager::SetSelectedObject(ChildPath::FindObject(*GetGameObject(), FirstObjectSlots));
}

void UIStarholdWindowCustomization::Leave()
{
    if (GameContextSystem::Instance()) GameContextSystem::ResetContexts(true);
    // The arrows move the index before the switch leaves: the commander shown is let go too, so
    // that no record keeps calling a window that has moved on (or is gone).
    for (const auto& commander : {GetForgewright(), forgewrightData}) {
        if (!commander) continue;
        Listen(*commander, false);
        commander->UnlistenSkillTree();
    }
    CloseSkillTree(false);
    if (Dungeon::UI::UIPanel* panel = EntityInfoPanel()) panel->Close();
    if (UIStarholdCustomizationStorage* shelf = Storage()) shelf->Close();
}

void UIStarholdWindowCustomization::Start()
{
    UIStarholdScreen::Start();
    if (UIStarholdSkillTree* tree = SkillTree()) {
        tree->SetOnDialogCancel([self = Brasswick::Engine::ObjectRef<UIStarholdWindowCustomization>(this)] {
            if (self) self->FocusFirstItemDiscipline();
        });
    }
    if (Dungeon::UI::HUDTextInfo* info = TextInfo()) info->Initialize();
}

void UIStarholdWindowCustomization::OnDestroy()
{
    if (forgewrightData) Listen(*forgewrightData, false);
}

void UIStarholdWindowCustomization::Listen(ForgewrightData& commander, bool add)
{
    commander.OnSkillTreeDataChanged.Wire(
        add, Brasswick::Delegates::Delegate<>(this, &UIStarholdWindowCustomization::OnSkillTreeChangedSkills));
    commander.OnSkillTreeDataChanged.Wire(
        add, Brasswick::Delegates::Delegate<>(this, &UIStarholdWindowCustomization::OnSkillTreeChangedStorage));
}

void UIStarholdWindowCustomization::OnSkillTreeChangedSkills() { RefreshSkills(); }
void UIStarholdWindowCustomization::OnSkillTreeChangedStorage() { RefreshStorage(); }

std::vector<UIStarholdCustomizationSlot*> UIStarholdWindowCustomization::Slots() const
{
    if (forgewrightCustomizationSlots.empty()) {
        return GetGameObject()->GetComponentsInChildren<UIStarholdCustomizationSlot>(true);
    }
    std::vector<UIStarholdCustomizationSlot*> found;
    for (const std::string& path : forgewrightCustomizationSlots) {
        if (auto* slot = ChildPath::Find<UIStarholdCustomizationSlot>(*GetGameObject(), path)) found.push_back(slot);
    }
    return found;
}

std::vector<UIStarholdCustomizationSlot*> UIStarholdWindowCustomization::GetCustomizationSlot(
    const std::vector<SLOT>& kinds) const
{
    std::vector<UIStarholdCustomizationSlot*> found;
    for (UIStarholdCustomizationSlot* slot : Slots()) {
        const auto matches = std::count(kinds.begin(), kinds.end(), slot->slot);
        for (std::ptrdiff_t i = 0; i < matches; ++i) found.push_back(slot);
    }
    return found;
}

bool UIStarholdWindowCustomization::CanPlug(UIEquipment* item, UIStarholdCustomizationSlot* slot, bool silent)
{
    if (!item || !slot || item->state == UIEquipment::STATE::PLUGGED) return false;
    if (slot->UiEquipment()) {
        if (!silent) PlugForbidden(Boot::I2LocalizationManager::TranslateAndFormat(kTermUsed));
        return false;
    }
    const auto forgewright = GetForgewright();
    const auto* model = item->custoBhv.get();
    const int cost = model ? model->GetPlugCost() : 0;
    if (forgewright && forgewright->GetRemainingEnergyForSlot(slot->slot) >= cost) return true;
    if (!silent) PlugForbidden(Boot::I2LocalizationManager::TranslateAndFormat(kTermForbidden));
    return false;
}

bool UIStarholdWindowCustomization::PlugItemToForgewright(UIEquipment* item, UIStarholdCustomizationSlot* slot)
{
    if (!CanPlug(item, slot, false)) return false;
    const auto forgewright = GetForgewright();
    const auto* model = item->custoBhv.get();
    if (model && model->GetPlugCost() > 0 && forgewright->statistics) forgewright->statistics->AddAugmentEquipped();
    if (const auto* equipment = item->GetEquipment()) forgewright->AddCustomization(slot->slot, equipment->GetRefEquipment());
    slot->Equip(*item);
    RefreshEntityInfo();
    RefreshSkills();
    if (OneEach()) {
        RefreshStorage();
        FocusStorage(kFocusDelayFrames);
    } else {
        RefreshStorageHeader();
    }
    return true;
}

void UIStarholdWindowCustomization::UnPlugItemToForgewright(UIStarholdCustomizationSlot* slot)
{
    if (!slot) return;
    if (const auto forgewright = GetForgewright()) forgewright->RemoveCustomization(slot->slot);
    slot->UnEquip();
    RefreshEntityInfo();
    RefreshSkills();
    if (OneEach()) {
        RefreshStorage();
        FocusStorage(kFocusDelayFrames);
    } else {
        RefreshStorageHeader();
        FocusStorage(0);
    }
}

void UIStarholdWindowCustomization::FocusStorage(int frames)
{
    Brasswick::Engine::ObjectRef<UIStarholdWindowCustomization> self(this);
    Brasswick::Utils::CoroutineUtils::InvokeFunction(
        this,
        [self] {
            UIStarholdCustomizationStorage* shelf = self ? self->Storage() : nullptr;
            if (GameObject* first = shelf ? shelf->firstObjectStorage.Get() : nullptr) {
                Dungeon::UI::ControllerManager::SetSelectedObject(first);
            }
        },
        frames);
}

void UIStarholdWindowCustomization::PlugForbidden(const std::string& text)
{
    if (UIStarholdErrorMessage* error = ErrorLine()) error->Show(text, kErrorSeconds);
    UIStarhold::Glitch(nullptr);
}

void UIStarholdWindowCustomization::RefreshEntityInfo()
{
    if (UIStarholdEntityInfo* info = EntityInfo()) info->Populate(GetForgewright());
}

void UIStarholdWindowCustomization::RefreshSkills()
{
    if (UISkillsMeta* bar = GetSkillsMeta()) bar->Populate(GetForgewright().get());
}

void UIStarholdWindowCustomization::RefreshStorage()
{
    if (UIStarholdCustomizationStorage* shelf = Storage()) shelf->Refresh(GetForgewright());
}

void UIStarholdWindowCustomization::RefreshStorageHeader()
{
    // The header's energy row follows every plug, as the info panel's does, even when the list
    // itself has no reason to change.
    if (UIStarholdCustomizationStorage* shelf = Storage()) shelf->RefreshHeader();
}

void UIStarholdWindowCustomization::OpenSkillTree()
{
    UIStarholdSkillTree* tree = SkillTree();
    if (tree && tree->GetState() == Dungeon::UI::UIPanel::STATE::OPEN) {
        CloseSkillTree(true);
        return;
    }
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSkillTreeOpenSound);
    if (UIStarholdCustomizationStorage* shelf = Storage()) shelf->Close();
    if (tree) tree->Open();
    if (Brasswick::Engine::Image* dimmer = ImgBG()) {
        dimmer->GetGameObject()->SetActive(true);
        FadeDimmer(*dimmer, kDimmerAlpha);
    }
    if (GameContextSystem::Instance()) {
        GameContextSystem::AddLayer(Contexts::GameContextStarholdCohortCustomizeDiscipline::Instance(),
                                    GameContextSystem::INDEX::MAIN);
    }
    FocusFirstItemDiscipline();
    const auto* library = Dungeon::Entities::StoryLibrary::Instance();
    Saves::SaveDataStarhold* hub = CurrentHub();
    if (library && hub && hub->story) OfferTutorial(library->tutoHubSkills, hub->story->tutoHubSkills, "UIStarholdWindowCustomization");
}

void UIStarholdWindowCustomization::CloseSkillTree(bool sound)
{
    if (sound) Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSkillTreeCloseSound);
    if (UISkillsMeta* bar = GetSkillsMeta()) bar->HideSkillInfo();
    if (GameObject* holder = ContainerCustomizationSlots()) holder->SetActive(true);
    UIStarholdSkillTree* tree = SkillTree();
    const bool wasOpen = tree && tree->GetState() == Dungeon::UI::UIPanel::STATE::OPEN;
    if (tree) tree->Close();
    if (UIStarholdCustomizationStorage* shelf = Storage()) shelf->Open();
    if (Brasswick::Engine::Image* dimmer = ImgBG()) {
        FadeDimmer(*dimmer, 0.0f)->OnComplete([held = Brasswick::Engine::ObjectRef<Brasswick::Engine::Image>(dimmer)] {
            if (held) held->GetGameObject()->SetActive(false);
        });
    }
    // Only the layer the open panel pushed goes: a silent close on leaving has none to pop.
    if (wasOpen && GameContextSystem::Instance()) {
        GameContextSystem::RemoveLayer(Contexts::GameContextStarholdCohortCustomizeDiscipline::Instance(), true);
    }
    const auto* library = Dungeon::Entities::StoryLibrary::Instance();
    Saves::SaveDataStarhold* hub = CurrentHub();
    if (sound && library && hub && hub->story) {
        OfferTutorial(library->TutoHubEquipItem(), hub->story->tutoHubEquipItem, "UIStarholdWindowCustomization");
    }
}

void UIStarholdWindowCustomization::FocusFirstItemDiscipline()
{
    Dungeon::UI::ControllerManager::SetSelectedObject(ChildPath::FindObject(*GetGameObject(), FirstObjectDiscipline));
}

void UIStarholdWindowCustomization::LevelUp()
{
    if (auto* sector = StarholdManager::GetSector<StarholdSectorCustomization>()) StartRoutine(sector->LevelUp());
}

void UIStarholdWindowCustomization::OnClickBtnPrevForgewright() { Switch(-1); }
void UIStarholdWindowCustomization::OnClickBtnNextForgewright() { Switch(1); }

void UIStarholdWindowCustomization::Switch(int step)
{
    const auto* squad = Squad();
    // Nothing to switch to in an empty squad (and no modulo of zero).
    if (!squad || squad->empty()) return;
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSwitchSound);
    const int count = static_cast<int>(squad->size());
    forgewrightIndex = ((forgewrightIndex + step) % count + count) % count;
    if (const auto commander = GetForgewright()) {
        if (const auto info = commander->GetInfo()) Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), info->sfxSelectionHub);
    }
    UIStarhold::DisplaySectorUI(this, true);
}

UISkillsMeta* UIStarholdWindowCustomization::GetSkillsMeta() const { return ChildPath::Find<UISkillsMeta>(*GetGameObject(), skills); }

Dungeon::UI::HUDTextInfo* UIStarholdWindowCustomization::TextInfo() const
{
    return ChildPath::Find<Dungeon::UI::HUDTextInfo>(*GetGameObject(), hudTextInfoForgewrightCustomization);
}

UIStarholdErrorMessage* UIStarholdWindowCustomization::ErrorLine() const
{
    return ChildPath::Find<UIStarholdErrorMessage>(*GetGameObject(), uiStarholdErrorMessage);
}

UIStarholdSkillTree* UIStarholdWindowCustomization::SkillTree() const
{
    return ChildPath::Find<UIStarholdSkillTree>(*GetGameObject(), skillTree);
}

UIStarholdEntityInfo* UIStarholdWindowCustomization::EntityInfo() const
{
    return GetGameObject()->GetComponentInChildren<UIStarholdEntityInfo>(true);
}

Brasswick::Engine::Image* UIStarholdWindowCustomization::ImgBG() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), imgBG);
}

GameObject* UIStarholdWindowCustomization::ContainerCustomizationSlots() const
{
    return ChildPath::FindObject(*GetGameObject(), containerCustomizationSlots);
}

Dungeon::UI::UIPanel* UIStarholdWindowCustomization::EntityInfoPanel() const
{
    return ChildPath::Find<Dungeon::UI::UIPanel>(*GetGameObject(), entityInfoPanel);
}

UIStarholdCustomizationStorage* UIStarholdWindowCustomization::Storage() const
{
    return ChildPath::Find<UIStarholdCustomizationStorage>(*GetGameObject(), storage);
}

void UIStarholdWindowCustomization::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    forgewrightIndex = fields.GetInt("forgewrightIndex", forgewrightIndex);
    for (auto [field, value] : {std::pair{"hudTextInfoForgewrightCustomization", &hudTextInfoForgewrightCustomization},
                                {"uiStarholdErrorMessage", &uiStarholdErrorMessage}, {"skillTree", &skillTree},
                                {"skills", &skills}, {"imgBG", &imgBG}, {"containerCustomizationSlots", &containerCustomizationSlots},
                                {"entityInfoPanel", &entityInfoPanel}, {"storage", &storage},
                                {"FirstObjectDiscipline", &FirstObjectDiscipline}, {"FirstObjectSlots", &FirstObjectSlots}}) {
        *value = fields.GetString(field, *value);
    }
    if (fields.Has("forgewrightCustomizationSlots")) forgewrightCustomizationSlots = fields.GetStringList("forgewrightCustomizationSlots");
}

void UIStarholdWindowCustomization::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Dungeon::UI::HUDTextInfo>(fields, owner, "hudTextInfoForgewrightCustomization",
                                               hudTextInfoForgewrightCustomization, "HUDTextInfo");
    ChildPath::Check<UIStarholdErrorMessage>(fields, owner, "uiStarholdErrorMessage", uiStarholdErrorMessage,
                                             "UIStarholdErrorMessage");
    ChildPath::Check<UIStarholdSkillTree>(fields, owner, "skillTree", skillTree, "UIStarholdSkillTree");
    ChildPath::Check<UISkillsMeta>(fields, owner, "skills", skills, "UISkillsMeta");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgBG", imgBG, "Image");
    ChildPath::CheckObject(fields, owner, "containerCustomizationSlots", containerCustomizationSlots);
    ChildPath::Check<Dungeon::UI::UIPanel>(fields, owner, "entityInfoPanel", entityInfoPanel, "UIPanel");
    ChildPath::Check<UIStarholdCustomizationStorage>(fields, owner, "storage", storage, "UIStarholdCustomizationStorage");
    ChildPath::CheckObject(fields, owner, "FirstObjectDiscipline", FirstObjectDiscipline);
    ChildPath::CheckObject(fields, owner, "FirstObjectSlots", FirstObjectSlots);
    for (const std::string& path : forgewrightCustomizationSlots) {
        ChildPath::Check<UIStarholdCustomizationSlot>(fields, owner, "forgewrightCustomizationSlots", path,
                                                      "UIStarholdCustomizationSlot");
    }
}

} // namespace Cindral::Hub
