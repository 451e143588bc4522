/*
 * Builds the commander's skill tree as columns of node widgets and carries a level purchase from
 * click to save. Populate takes the tree, launches a CrtSetup per column and registers the tree's
 * listeners; the widgets built there add handlers to OnRefresh, through which Refresh redraws
 * them. A click passes the refusal checks and opens the popup, while the random button draws a
 * node itself; LevelUpSkill and LevelUpEquipment pay, mark the node, save and refresh. Initialize
 * has to run before Populate, since columns and branches are paired by position.
 */
#include "hub/UIStarholdSkillTree.h"

#include "entities/CindralLibrary.h"
#include "entities/StoryLibrary.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "framework/Utils/ListExtensions.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightXP.h"
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/UISkillsMeta.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdErrorMessage.h"
#include "hub/UIStarholdSkillTreeDescription.h"
#include "hub/UIStarholdSkillTreeEquipment.h"
#include "hub/UIStarholdSkillTreePopup.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "data/SkillInstance.h"
#include "hub/EntityEmpty.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/UIFixedItemContainer.h"
#include "ui/UIPrefabItemContainer.h"
#include "ui/StoryDialog.h"
#include "ui/UITutoStoryManager.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/buttons/UIStateButtonSpriteSwapEffect.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UISkillButton.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Dungeon::UI::UIFixedItemContainer;
using Dungeon::UI::UISkillButton;
using Dungeon::UI::UIStateButton;

namespace {

// The pointer owns nothing: callers here fetch it afresh in each call and do not keep it.
Saves::SaveDataStarhold* CurrentHub()
{
    const auto state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

UIStarholdWindowCustomization* Window() { return UIStarhold::GetWindow<UIStarholdWindowCustomization>(); }

std::string T(const char* term) { return Boot::I2LocalizationManager::TranslateAndFormat(term); }

} // namespace

UIStarholdSkillTree::UIStarholdSkillTree() = default;
UIStarholdSkillTree::~UIStarholdSkillTree() = default;

// Without a current save the answer is 0, the free option, so the discipline 2 refusals do not
// apply.
int UIStarholdSkillTree::Discipline()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub ? hub->Settings().Discipline() : 0;
}

// A 0 also stands for a missing price table or commander, so it does not prove that the level is
// free. Whether the commander can pay is asked of StarholdConfig::CanLevelUp.
int UIStarholdSkillTree::NextPrice() const
{
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const ForgewrightXP* prices = library ? library->forgewrightXpConfig.get() : nullptr;
    return prices && forgewrightData ? prices->GetXPForNextLevel(forgewrightData->level) : 0;
}

// One flag picks both the dialog and its saved state, so the two stay a pair. Without a library, a
// story save or the named popup, nothing opens.
void UIStarholdSkillTree::OfferTutorial(bool multi)
{
    const auto* library = Dungeon::Entities::StoryLibrary::Instance();
    Saves::SaveDataStarhold* hub = CurrentHub();
    if (!library || !hub || !hub->story) return;
    const auto& dialog = multi ? library->tutoHubSkillsMulti : library->tutoHubLevelUp;
    const auto& state = multi ? hub->story->tutoHubSkillsMulti : hub->story->tutoHubLevelUp;
    if (!dialog || !state) return;
    if (auto* popup = UI::UITutoStoryManager::Find("UIStarholdSkillTree")) {
        popup->TryOpen(UI::UITutoStoryManager::POSITION::MIDDLE, dialog->messages, state, {});
    }
}

void UIStarholdSkillTree::Awake()
{
    UIPanel::Awake();
    // colorDefault is static, so only the first panel that finds a label records it. A later panel
    // may meet a label already faded to 0.25 by ShowIdleDescription, and recording that would lose
    // the label's own alpha.
    if (Brasswick::Engine::Label* label = LabelDescription(); label && !colorDefault) colorDefault = label->GetColor();
}

void UIStarholdSkillTree::Initialize()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    const bool dlc = hub && hub->Settings().SchismarDlc();
    if (!dlc && !brancheDlcSchismar.empty()) {
        if (GameObject* column = ChildPath::FindObject(*GetGameObject(), brancheDlcSchismar)) {
            // Columns pair with the tree's branches by index, so the path leaves the list along
            // with its object. With columns A, K, B and K removed, B moves from index 2 to 1; were
            // the path kept, Columns would give a null at 1 and the branch at 1 would not be
            // shown.
            std::erase(branches, brancheDlcSchismar);
            GameObject::Destroy(column);
        }
        // Emptied so that a second call finds nothing left to remove.
        brancheDlcSchismar.clear();
    }
    ShowOverlay(false);
}

void UIStarholdSkillTree::Populate(std::shared_ptr<ForgewrightData> commander)
{
    // The old tree is silenced while skillTree still points to it; after the assignment below, its
    // listeners would still call into this panel.
    if (skillTree) skillTree->ClearListener();
    forgewrightData = std::move(commander);
    skillTree = forgewrightData ? forgewrightData->GetSkillTree() : nullptr;
    // Drops the handlers of widgets built for the previous commander. CrtSetup adds the new ones
    // over later frames, so the clearing has to come before the launches.
    OnRefresh.Clear();
    if (!skillTree) return;
    const std::vector<UIFixedItemContainer*> columns = Columns();
    // Only reports the surplus: with 4 columns and 5 branches it names the branch at index 4, and
    // the setup loop below stops at the shorter list.
    if (skillTree->branches.size() > columns.size()) {
        for (std::size_t i = columns.size(); i < skillTree->branches.size(); ++i) {
            const auto& branch = skillTree->branches[i];
            Brasswick::Engine::Log::Warning("[UIStarholdSkillTree] no column for the branch '" +
                                            (branch ? branch->branchName : std::string("?")) + "': not shown");
        }
    }
    Brasswick::Engine::Label* label = LabelDescription();
    ShowIdleDescription();
    for (std::size_t i = 0; i < columns.size() && i < skillTree->branches.size(); ++i) {
        UIFixedItemContainer* column = columns[i];
        const std::shared_ptr<SkillTreeBranch>& branch = skillTree->branches[i];
        if (!column || !branch) continue;
        Brasswick::Engine::Image* banner = column->Banner();
        if (banner) banner->SetSpriteByName(branch->branchImage);
        if (auto* title = column->Title()) title->SetText(T(branch->branchName.c_str()));
        if (auto* description = column->Description()) description->SetText(T(branch->branchDescription.c_str()));
        // A setup still running here belongs to an earlier Populate and would go on pushing its
        // widgets in among the new ones.
        if (column->crtSetup.IsValid()) Brasswick::Utils::TimeManager::StopCrt(column->crtSetup);
        column->crtSetup = Brasswick::Utils::TimeManager::LaunchCoroutine(CrtSetup(branch, column));
        if (auto* hover = column->GetGameObject()->GetComponent<UIStarholdSkillTreeDescription>()) {
            hover->Populate(branch, banner, label, false);
        }
    }
    // Removing before adding leaves one registration of each listener, so a change in the tree
    // refreshes and saves once.
    ListenTree(false);
    ListenTree(true);
    Refresh();
}

// Fills one column from one branch, slot i taking node i. The branch is held by shared pointer and
// so outlives a change of commander; panel and column are held by ObjectRef and tested before each
// node. A null node or a widget that can't be made leaves its slot empty and costs no frame, since
// the continue passes over the co_yield.
Brasswick::Engine::Routine UIStarholdSkillTree::CrtSetup(std::shared_ptr<SkillTreeBranch> branch, UIFixedItemContainer* column)
{
    ObjectRef<UIStarholdSkillTree> self(this);
    ObjectRef<UIFixedItemContainer> held(column);
    // The points as they stood at the start, good only for the equipment widget's first Populate.
    // The Refresh after its push passes the live count, which may have changed in the frames
    // between.
    const int remaining = forgewrightData ? forgewrightData->skillTreePoints : 0;
    co_yield nullptr;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) co_return;
    // A column destroyed during the first wait counts as 0 slots, so the loop does not run.
    std::size_t slots = held ? held->Items().size() : 0;
    if (branch->nodes.size() > slots) {
        Brasswick::Engine::Log::Warning("[UIStarholdSkillTree] the branch '" + branch->branchName + "' has " +
                                        std::to_string(branch->nodes.size()) + " nodes for " + std::to_string(slots) +
                                        " slots: the rest not shown");
    }
    for (std::size_t i = 0; self && held && i < slots && i < branch->nodes.size(); ++i) {
        const std::shared_ptr<SkillTreeNode>& node = branch->nodes[i];
        Dungeon::UI::UIPrefabItemContainer* slot = held->Items()[i];
        if (!node || !slot) continue;
        if (auto skill = std::dynamic_pointer_cast<SkillTreeNodeSkill>(node)) {
            GameObject* made = skillNodePrefab.empty() ? nullptr : app->Scenes().Instantiate(skillNodePrefab, GetGameObject());
            auto* button = made ? made->GetComponent<UISkillButton>() : nullptr;
            if (!button) continue;
            button->Setup(skill->GetSkillInstance(forgewrightData.get()).get());
            // The handlers take the node weakly and the widgets by ObjectRef, so they keep neither
            // alive, and a click or refresh that comes after one of them is gone does nothing.
            std::weak_ptr<SkillTreeNodeSkill> weak = skill;
            ObjectRef<UISkillButton> ref(button);
            button->OnClicked.Add([self, weak] {
                if (auto shown = weak.lock(); shown && self) self->OnSkillNodeClicked(shown);
            });
            button->OnEnter.Add([self, weak](UIStateButton::STATE) {
                if (auto shown = weak.lock(); shown && self) self->OnSkillNodeEnter(shown);
            });
            button->OnExit.Add([self] {
                if (self) self->OnSkillNodeExit();
            });
            OnRefresh.Add([self, weak, ref] {
                if (auto shown = weak.lock(); shown && self && ref) self->RefreshSkillButton(*ref.Get(), *shown);
            });
            slot->Push(made->GetTransform());
            // This button may have joined OnRefresh after its last Invoke, so it is drawn once
            // here and does not wait for the next one.
            RefreshSkillButton(*button, *skill);
        } else if (auto equipment = std::dynamic_pointer_cast<SkillTreeNodeEquipment>(node)) {
            GameObject* made =
                equipmentNodePrefab.empty() ? nullptr : app->Scenes().Instantiate(equipmentNodePrefab, GetGameObject());
            auto* widget = made ? made->GetComponent<UIStarholdSkillTreeEquipment>() : nullptr;
            if (!widget) continue;
            widget->Populate(equipment, remaining);
            widget->OnChooseSlot.Add([self](std::shared_ptr<SkillTreeNodeEquipment> chosen, SLOT kind) {
                if (self) self->OnEquipmentNodeChooseSlot(chosen, kind);
            });
            ObjectRef<UIStarholdSkillTreeEquipment> ref(widget);
            OnRefresh.Add([self, ref] {
                if (self && ref && self->forgewrightData) ref->Refresh(self->forgewrightData->skillTreePoints);
            });
            slot->Push(made->GetTransform());
            widget->Refresh(forgewrightData ? forgewrightData->skillTreePoints : 0);
        }
        co_yield nullptr;
    }
}

void UIStarholdSkillTree::Refresh()
{
    OnRefresh.Invoke();
    GameObject* container = RandomButtonContainer();
    if (!container) return;
    // The price below is written only while the button shows. A hidden button keeps its old text
    // until the next Refresh that shows it again.
    const bool shown = Discipline() == 2 && skillTree && !skillTree->IsFullUnlocked();
    container->SetActive(shown);
    if (!shown) return;
    if (Brasswick::Engine::Label* price = TxtPreviewCostRandomButton()) price->SetText(std::to_string(NextPrice()));
}

// Runs as a listener of the tree and is also called by the level-up routines once the node is
// marked.
void UIStarholdSkillTree::SaveData()
{
    if (forgewrightData && skillTree) forgewrightData->SetSkillTreeData(skillTree->GetData());
}

// Takes the price without asking whether it can be paid: callers check CanLevelUp first, as the
// node handlers and RandomLevelUp do.
void UIStarholdSkillTree::LevelUp()
{
    if (!forgewrightData) return;
    // Paid before AddLevel, because NextPrice goes by the current level. With 100 owned and a next
    // price of 40, 60 is left; after AddLevel the same call would look up the price of the level
    // beyond.
    StarholdConfig::ResourceDataOwned(StarholdConfig::ResourceDataOwned() - NextPrice());
    forgewrightData->AddLevel();
    forgewrightData->augmentCapacity += 1;
    // Tells the node widgets only. The random button's price follows when the level-up routine
    // calls Refresh.
    OnRefresh.Invoke();
}

// The error line needs an open window to be found, but the glitch comes with each refusal either
// way.
void UIStarholdSkillTree::Refuse(const char* term)
{
    if (UIStarholdWindowCustomization* window = Window()) {
        if (UIStarholdErrorMessage* line = window->ErrorLine()) line->Show(T(term), kErrorSeconds);
    }
    UIStarhold::Glitch(nullptr);
}

void UIStarholdSkillTree::LevelUpForbiddenRandom() { Refuse(kTermRandom); }
void UIStarholdSkillTree::LevelUpForbiddenCantUnlock() { Refuse(kTermUnique); }
void UIStarholdSkillTree::LevelUpForbiddenCantReach() { Refuse(kTermCantReach); }
void UIStarholdSkillTree::LevelUpForbiddenNoctrine() { Refuse(kTermNoCurrency); }

// The popup is filled before it opens, through the overload that fits the node's real type. The
// slot matters only for equipment; a skill click passes SLOT::NONE.
void UIStarholdSkillTree::OpenPopupFor(const std::shared_ptr<SkillTreeNode>& node, SLOT slot)
{
    UIStarholdSkillTreePopup* popup = Popup();
    if (!popup) return;
    if (Dungeon::UI::UIPanel* panel = PopupPanel()) panel->Open();
    if (auto skill = std::dynamic_pointer_cast<SkillTreeNodeSkill>(node)) {
        popup->Refresh(skill);
    } else if (auto equipment = std::dynamic_pointer_cast<SkillTreeNodeEquipment>(node)) {
        popup->Refresh(equipment, slot);
    }
    popup->Open();
    OfferTutorial(false);
}

// The first check that fails gives the message, so their order matters: random option, discipline
// rule, already bought, out of reach, not enough currency. A node that is out of reach and also
// too dear reports the reach.
void UIStarholdSkillTree::OnSkillNodeClicked(const std::shared_ptr<SkillTreeNodeSkill>& node)
{
    if (!node || !skillTree || !forgewrightData) return;
    GameObject* self = GetGameObject();
    if (Discipline() == 2) {
        Scene::FmodExtensions::SafePlayOneShot(self, kSoundRefused);
        LevelUpForbiddenRandom();
        return;
    }
    if (!skillTree->GetData()->CanBeUnlocked(*node)) {
        Scene::FmodExtensions::SafePlayOneShot(self, kSoundRefused);
        LevelUpForbiddenCantUnlock();
        return;
    }
    // Clicking a bought node is no mistake, so it brings neither sound nor message.
    if (node->GetSpentPoint() > 0) return;
    if (!node->unlocked) {
        Scene::FmodExtensions::SafePlayOneShot(self, kSoundRefused);
        LevelUpForbiddenCantReach();
        return;
    }
    if (StarholdConfig::CanLevelUp(*forgewrightData)) {
        Scene::FmodExtensions::SafePlayOneShot(self, kSoundOpen);
        OpenPopupFor(node, SLOT::NONE);
        return;
    }
    Scene::FmodExtensions::SafePlayOneShot(self, kSoundRefused);
    LevelUpForbiddenNoctrine();
}

// Refuses by the random option, the discipline rule and the currency, in that order, with a
// message and no sound of its own.
void UIStarholdSkillTree::OnEquipmentNodeChooseSlot(const std::shared_ptr<SkillTreeNodeEquipment>& node, SLOT slot)
{
    if (!node || !skillTree || !forgewrightData) return;
    if (Discipline() == 2) return LevelUpForbiddenRandom();
    if (!skillTree->GetData()->CanBeUnlocked(*node)) return LevelUpForbiddenCantUnlock();
    if (!StarholdConfig::CanLevelUp(*forgewrightData)) return LevelUpForbiddenNoctrine();
    OpenPopupFor(node, slot);
}

void UIStarholdSkillTree::OnSkillNodeEnter(const std::shared_ptr<SkillTreeNodeSkill>& node)
{
    UIStarholdWindowCustomization* window = Window();
    UISkillsMeta* bar = window ? window->GetSkillsMeta() : nullptr;
    if (!bar || !node) return;
    // Asked for the blank entity and not for the commander, unlike the instance that CrtSetup puts
    // on the button.
    auto* shown = node->GetSkillInstance(&EntityEmpty::blank).get();
    using Type = Dungeon::UI::ControllerManager::CONTROLLER_TYPE;
    // The bar has one display for the mouse and another for other controllers; OnSkillNodeExit
    // makes the same test to hide the matching one.
    if (Dungeon::UI::ControllerManager::GetControllerType() == Type::MOUSE) {
        bar->ShowSkillInfo(shown);
    } else {
        bar->ShowSkillInfoSkillTree(shown);
    }
}

void UIStarholdSkillTree::OnSkillNodeExit()
{
    UIStarholdWindowCustomization* window = Window();
    UISkillsMeta* bar = window ? window->GetSkillsMeta() : nullptr;
    if (!bar) return;
    using Type = Dungeon::UI::ControllerManager::CONTROLLER_TYPE;
    if (Dungeon::UI::ControllerManager::GetControllerType() == Type::MOUSE) {
        bar->HideSkillInfo();
    } else {
        bar->HideSkillInfoSkillTree();
    }
}

void UIStarholdSkillTree::RefreshSkillButton(UISkillButton& button, const SkillTreeNodeSkill& node)
{
    const std::vector<Dungeon::UI::UIStateButtonSpriteSwapEffect*> swaps =
        button.GetGameObject()->GetComponentsInChildren<Dungeon::UI::UIStateButtonSpriteSwapEffect>(true);
    // Undoes the previous refresh first. The last loop below overwrites the sprite maps, so
    // without RevertMapper a node once shown disabled would keep that look after it became
    // affordable.
    button.ReleaseHighlight();
    for (auto* swap : swaps) swap->RevertMapper();
    // Bought comes before the other tests, so such a node stays highlighted under the random
    // option or with no currency left.
    if (node.GetSpentPoint() > 0) {
        button.ForceHighlight();
        return;
    }
    // These are the conditions OnSkillNodeClicked checks, so an enabled button is one whose click
    // opens the popup. Keep the two in step.
    const bool open = forgewrightData && StarholdConfig::CanLevelUp(*forgewrightData) && node.unlocked && skillTree &&
                      skillTree->GetData()->CanBeUnlocked(node) && Discipline() != 2;
    if (open) {
        button.Enable();
        return;
    }
    button.Disable();
    // Copies the disabled sprites over the normal and highlighted ones, so those two states look
    // disabled as well.
    for (auto* swap : swaps) {
        if (!swap->stateMap) continue;
        swap->stateMap->normal = swap->stateMap->disabled;
        swap->stateMap->highlight = swap->stateMap->disabled;
    }
}

void UIStarholdSkillTree::CheckAchievement()
{
    if (!skillTree) return;
    const int full = skillTree->GetData()->GetNbFullUnlockedBranches();
    auto platform = Brasswick::Platform::Platform::Get();
    if (!platform) return;
    using Brasswick::Platform::AchievementConfig;
    // The thresholds are tested separately: 1 full branch asks for ACH_BASE_7, and 2 ask for both,
    // even if the first was missed earlier.
    if (full >= 1) platform->UnlockAchievement(AchievementConfig::ACH_BASE_7());
    if (full >= 2) platform->UnlockAchievement(AchievementConfig::ACH_BASE_8());
}

// Replaces the action set before; the popup holds one at a time.
void UIStarholdSkillTree::SetOnDialogCancel(std::function<void()> action)
{
    if (UIStarholdSkillTreePopup* popup = Popup()) popup->OnCancel = std::move(action);
}

void UIStarholdSkillTree::ShowOverlay(bool shown)
{
    if (GameObject* overlay = WindowUnlockInProgress()) overlay->SetActive(shown);
}

// Works in three steps a frame apart: pay and mark the node, add the skill and save, then redraw.
// The node must not be null and the price must have been checked. The node is passed by value, so
// the routine's own share keeps it alive through the waits.
Brasswick::Engine::Routine UIStarholdSkillTree::LevelUpSkill(std::shared_ptr<SkillTreeNodeSkill> node)
{
    ObjectRef<UIStarholdSkillTree> self(this);
    ShowOverlay(true);
    LevelUp();
    node->AddPoint();
    co_yield nullptr;
    // The panel can be destroyed during a wait, so members are touched only after this test.
    if (!self) co_return;
    if (forgewrightData) forgewrightData->AddSkill(node->GetSkillRef());
    // Comes after AddPoint, so the tree data handed to the commander already counts this purchase.
    SaveData();
    co_yield nullptr;
    if (!self) co_return;
    Refresh();
    CheckAchievement();
    ShowOverlay(false);
}

// Like LevelUpSkill, but the slot is selected after the first wait and the overlay is left alone;
// in a random draw CrtRandomLevelUp shows and hides it.
Brasswick::Engine::Routine UIStarholdSkillTree::LevelUpEquipment(std::shared_ptr<SkillTreeNodeEquipment> node, SLOT slot)
{
    ObjectRef<UIStarholdSkillTree> self(this);
    LevelUp();
    co_yield nullptr;
    if (!self) co_return;
    node->SelectSlot(slot);
    SaveData();
    co_yield nullptr;
    if (!self) co_return;
    Refresh();
    CheckAchievement();
}

void UIStarholdSkillTree::RandomLevelUp()
{
    // One draw at a time: a second press while the first is paid would pay twice.
    if (randomRunning) return;
    // The only price check on the random path: CrtRandomLevelUp and the routines it runs pay
    // without asking again.
    if (!forgewrightData || !StarholdConfig::CanLevelUp(*forgewrightData)) return LevelUpForbiddenNoctrine();
    // Set before the launch, so that a routine ending within it has its cleared flag left as it
    // is.
    randomRunning = true;
    // Without a time manager nothing runs, and nothing may stay refused.
    if (!Brasswick::Utils::TimeManager::LaunchCoroutine(CrtRandomLevelUp()).IsValid()) randomRunning = false;
}

Brasswick::Engine::Routine UIStarholdSkillTree::CrtRandomLevelUp()
{
    ObjectRef<UIStarholdSkillTree> self(this);
    // The destructor resets the flag and the overlay, which covers the normal end, an early
    // co_return and a routine destroyed while it waits. It has its own ObjectRef, so a panel
    // already gone is left alone.
    struct Done {
        ObjectRef<UIStarholdSkillTree> panel;
        bool overlay = false;
        ~Done()
        {
            if (!panel) return;
            panel->randomRunning = false;
            if (overlay) panel->ShowOverlay(false);
        }
    } done{self};
    // Set here again for a caller that starts this public routine without RandomLevelUp.
    randomRunning = true;
    const std::shared_ptr<SkillTreeNode> node = skillTree ? skillTree->GetRandomSkillTreeNodeToUnlock() : nullptr;
    // With nothing left to draw, the routine ends before the overlay shows or anything is paid.
    if (!node) co_return;
    done.overlay = true;
    ShowOverlay(true);
    if (auto skill = std::dynamic_pointer_cast<SkillTreeNodeSkill>(node)) {
        Brasswick::Engine::Routine run = LevelUpSkill(skill);
        co_yield std::move(run);
    } else if (auto equipment = std::dynamic_pointer_cast<SkillTreeNodeEquipment>(node)) {
        const std::vector<SLOT> free = equipment->GetAvailableSlots();
        // The slot is drawn before LevelUpEquipment starts, so when none is free the currency
        // stays untouched.
        if (free.empty()) co_return;
        const SLOT slot = Brasswick::Utils::ListExtensions::GetRandom(free);
        Brasswick::Engine::Routine run = LevelUpEquipment(equipment, slot);
        co_yield std::move(run);
    }
}

// Both listeners go in together and come out through one ClearListener call, which takes no
// argument to pick a single one.
void UIStarholdSkillTree::ListenTree(bool add)
{
    if (!skillTree) return;
    if (!add) {
        skillTree->ClearListener();
        return;
    }
    skillTree->Listen(Brasswick::Delegates::Delegate<>(this, &UIStarholdSkillTree::Refresh));
    skillTree->Listen(Brasswick::Delegates::Delegate<>(this, &UIStarholdSkillTree::SaveData));
}

// The discipline option may have changed, and it decides both which nodes are open and whether the
// random button shows.
void UIStarholdSkillTree::OnSettingsUpdated(Saves::SaveDataStarholdSettings&) { Refresh(); }

void UIStarholdSkillTree::OnEnable()
{
    UIPanel::OnEnable();
    using Dungeon::UI::UIWindowDifficultySettings;
    Brasswick::Delegates::Delegate<Saves::SaveDataStarholdSettings&> handler(this, &UIStarholdSkillTree::OnSettingsUpdated);
    // The event is shared, not owned by this panel. Removing the handler before adding it keeps
    // one registration, so a settings change refreshes once however often the panel is enabled.
    UIWindowDifficultySettings::OnSettingsUpdated.Remove(handler);
    UIWindowDifficultySettings::OnSettingsUpdated.Add(handler);
    // Before the first Populate there is no tree to listen to; Populate registers the listeners
    // itself.
    if (!skillTree) return;
    ListenTree(false);
    ListenTree(true);
    if (Dungeon::UI::UIPanel* panel = PopupPanel()) panel->Close(true);
    ShowIdleDescription();
}

void UIStarholdSkillTree::ShowIdleDescription()
{
    Brasswick::Engine::Label* label = LabelDescription();
    if (!label) return;
    label->SetText(T(kTermDisciplineInfo));
    // Without a recorded default the label's present colour serves. Only the alpha is replaced, by
    // 0.25.
    Brasswick::Engine::Color color = colorDefault.value_or(label->GetColor());
    color.a = kIdleLabelAlpha;
    label->SetColor(color);
}

void UIStarholdSkillTree::OnDisable()
{
    // The event can outlive the panel, and a handler left on it would go on calling into this
    // object.
    Dungeon::UI::UIWindowDifficultySettings::OnSettingsUpdated.Remove(
        Brasswick::Delegates::Delegate<Saves::SaveDataStarholdSettings&>(this, &UIStarholdSkillTree::OnSettingsUpdated));
    ListenTree(false);
    if (Dungeon::UI::UIPanel* panel = PopupPanel()) panel->Close(true);
    UIPanel::OnDisable();
}

void UIStarholdSkillTree::OnDestroy()
{
    Dungeon::UI::UIWindowDifficultySettings::OnSettingsUpdated.Remove(
        Brasswick::Delegates::Delegate<Saves::SaveDataStarholdSettings&>(this, &UIStarholdSkillTree::OnSettingsUpdated));
    // Lets go of the widgets' refresh handlers before the base class tears down.
    OnRefresh.Clear();
    UIPanel::OnDestroy();
}

// A path that finds nothing stays in the list as null, so index i still matches branches[i].
// Callers have to test each entry.
std::vector<UIFixedItemContainer*> UIStarholdSkillTree::Columns() const
{
    std::vector<UIFixedItemContainer*> found;
    for (const std::string& path : branches) found.push_back(ChildPath::Find<UIFixedItemContainer>(*GetGameObject(), path));
    return found;
}

// Looked up on each call, like the accessors after it, so the answer follows the scene as it
// stands; callers test it for null.
Dungeon::UI::UIPanel* UIStarholdSkillTree::PopupPanel() const
{
    return ChildPath::Find<Dungeon::UI::UIPanel>(*GetGameObject(), skillTreePopupPanel);
}

UIStarholdSkillTreePopup* UIStarholdSkillTree::Popup() const
{
    return ChildPath::Find<UIStarholdSkillTreePopup>(*GetGameObject(), skillTreePopup);
}

Brasswick::Engine::Label* UIStarholdSkillTree::LabelDescription() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), labelDescriptionDiscipline);
}

GameObject* UIStarholdSkillTree::RandomButtonContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), randomButtonContainer);
}

Brasswick::Engine::Label* UIStarholdSkillTree::TxtPreviewCostRandomButton() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), txtPreviewCostRandomButton);
}

GameObject* UIStarholdSkillTree::WindowUnlockInProgress() const
{
    return ChildPath::FindObject(*GetGameObject(), windowUnlockInProgress);
}

void UIStarholdSkillTree::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIPanel::LoadFields(fields);
    // Replaced only when the field is present. The string fields below reach the same result by
    // passing their present value as the fallback.
    if (fields.Has("branches")) branches = fields.GetStringList("branches");
    brancheDlcSchismar = fields.GetString("brancheDlcSchismar", brancheDlcSchismar);
    skillTreePopupPanel = fields.GetString("skillTreePopupPanel", skillTreePopupPanel);
    skillTreePopup = fields.GetString("skillTreePopup", skillTreePopup);
    labelDescriptionDiscipline = fields.GetString("labelDescriptionDiscipline", labelDescriptionDiscipline);
    skillNodePrefab = fields.GetString("skillNodePrefab", skillNodePrefab);
    equipmentNodePrefab = fields.GetString("equipmentNodePrefab", equipmentNodePrefab);
    randomButtonContainer = fields.GetString("randomButtonContainer", randomButtonContainer);
    txtPreviewCostRandomButton = fields.GetString("txtPreviewCostRandomButton", txtPreviewCostRandomButton);
    windowUnlockInProgress = fields.GetString("windowUnlockInProgress", windowUnlockInProgress);
    // These are template paths, not children of the panel, so they are checked here and not in
    // CheckFieldPaths. An empty one is allowed: CrtSetup then makes no widget of that kind.
    if (!skillNodePrefab.empty()) fields.RequireTemplate("skillNodePrefab", skillNodePrefab);
    if (!equipmentNodePrefab.empty()) fields.RequireTemplate("equipmentNodePrefab", equipmentNodePrefab);
}

void UIStarholdSkillTree::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIPanel::CheckFieldPaths(fields);
    const auto& owner = *GetGameObject();
    // Column paths are checked one by one as Label or container types demand, before Initialize
    // can take the expansion's column out of the list.
    for (const std::string& path : branches) {
        ChildPath::Check<UIFixedItemContainer>(fields, owner, "branches", path, "UIFixedItemContainer");
    }
    ChildPath::Check<UIFixedItemContainer>(fields, owner, "brancheDlcSchismar", brancheDlcSchismar, "UIFixedItemContainer");
    ChildPath::Check<Dungeon::UI::UIPanel>(fields, owner, "skillTreePopupPanel", skillTreePopupPanel, "UIPanel");
    ChildPath::Check<UIStarholdSkillTreePopup>(fields, owner, "skillTreePopup", skillTreePopup, "UIStarholdSkillTreePopup");
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "labelDescriptionDiscipline", labelDescriptionDiscipline, "Label");
    ChildPath::CheckObject(fields, owner, "randomButtonContainer", randomButtonContainer);
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "txtPreviewCostRandomButton", txtPreviewCostRandomButton, "Label");
    ChildPath::CheckObject(fields, owner, "windowUnlockInProgress", windowUnlockInProgress);
}

} // namespace Cindral::Hub
