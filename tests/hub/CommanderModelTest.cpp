// The commander's cosmetic model on the test template: the cloth, the animator defaults, the
// piece lookup with its fallbacks, the backpack choice, the attach points, the clean-up, the
// preview round trip, and the template checks; then the shipped template against the shipped
// parts.

#include "saves/CampaignFixture.h"
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "entities/CindralLibrary.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/EntityEmpty.h"
#include "hub/ForgewrightInfo.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Cindral::Hub {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Dungeon::Data::EQUIPMENT_LEVEL;
using testing::ElementsAre;
using testing::IsEmpty;

using Items = std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>;

// The object of that name at any depth below `root`.
GameObject* Find(GameObject& root, const std::string& name)
{
    if (GameObject* direct = root.FindChild(name)) return direct;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (GameObject* found = Find(*root.GetChild(i), name)) return found;
    }
    return nullptr;
}

// Names of the active direct children of a prop container.
std::vector<std::string> ActivePieces(const GameObject* container)
{
    std::vector<std::string> names;
    if (!container) return names;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        if (container->GetChild(i)->ActiveSelf()) names.push_back(container->GetChild(i)->Name());
    }
    return names;
}

// What the model shows: every object below it that is active with all its ancestors, by path.
std::set<std::string> Look(const GameObject& object, const std::string& path = {})
{
    std::set<std::string> shown;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject* child = object.GetChild(i);
        if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
        const std::string at = path + "/" + child->Name();
        shown.insert(at);
        for (const std::string& below : Look(*child, at)) shown.insert(below);
    }
    return shown;
}

class CommanderModelTest : public SaveTests::CampaignTest {
protected:
    CommanderModelTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "customization");
        EXPECT_TRUE(loaded.errors.empty()) << (loaded.errors.empty() ? "" : loaded.errors.front());
        cindral->forgewrightDefaultClothMaterial = "Figures/CindralCloth";
        app->Scenes().CreateScene("Ship");
        config = content.Named<CustomizationForgewright>("CustomizationForgewright_Test");
        ember = content.Named<ForgewrightInfo>("ForgewrightInfo_Ember");
        forcing = content.Named<ForgewrightInfo>("ForgewrightInfo_TestBackpack");
    }

    std::shared_ptr<Dungeon::Data::IEquipment> Part(const std::string& name, SLOT slot)
    {
        auto item = std::make_shared<Dungeon::Data::EquipmentInstance>(content.Named<Dungeon::Data::Equipment>(name), true);
        item->Initialize(&EntityEmpty::Get());
        item->GetInfo().Slot(slot);
        return item;
    }

    CustomizationForgewrightModel* Make(const std::shared_ptr<ForgewrightInfo>& identity, const Items& items = {})
    {
        EXPECT_NE(config, nullptr);
        CustomizationForgewrightModel* made = config ? config->InstanciateModel(identity, items, {}) : nullptr;
        EXPECT_NE(made, nullptr) << log.Text();
        return made;
    }

    GameObject* Container(CustomizationForgewrightModel& model, SLOT slot)
    {
        CustomizationForgewrightModelSlot* shown = model.GetSlot(slot);
        CustomizationForgewrightModelSlotItem* variant = shown ? shown->GetItem(shown->slotItem) : nullptr;
        return variant ? variant->containerProps.Get() : nullptr;
    }

    static std::string MaterialOf(GameObject& root, const std::string& name)
    {
        GameObject* object = Find(root, name);
        auto* renderer = object ? object->GetComponent<Brasswick::Engine::Renderer>() : nullptr;
        return renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->name : std::string();
    }

    LogCapture log;
    std::shared_ptr<CustomizationForgewright> config;
    std::shared_ptr<ForgewrightInfo> ember;
    std::shared_ptr<ForgewrightInfo> forcing;
};

// What: a refresh with no equipment. Actions: make the test model for Ember, then for the identity
// forcing BACKPACK_2. Expected: only the active default-cloth renderer takes Ember's cloth, the
// animator holds the template's default, every slot its DEFAULT variant, the backpack BACKPACK_1,
// and BACKPACK_2 for the forcing identity.
TEST_F(CommanderModelTest, ARefreshWithoutEquipmentPaintsTheClothSetsTheDefaultsAndShowsTheFirstBackpack)
{
    CustomizationForgewrightModel* model = Make(ember);
    ASSERT_NE(model, nullptr);
    GameObject& root = *model->GetGameObject();
    EXPECT_EQ(MaterialOf(root, "Cloth"), "Units/ClothEmber");
    EXPECT_EQ(MaterialOf(root, "ClothHidden"), "Figures/CindralCloth") << "inactive renderers keep the default cloth";
    EXPECT_EQ(MaterialOf(root, "Plate"), "Figures/CindralArmour");
    ASSERT_NE(model->Animator(), nullptr);
    EXPECT_FLOAT_EQ(model->Animator()->GetFloat("Stance"), 1.5f);
    EXPECT_TRUE(Find(root, "Head")->ActiveSelf());
    EXPECT_FALSE(Find(root, "Cowl")->ActiveSelf());
    EXPECT_EQ(model->backpack.backpack, SLOT::BACKPACK_1);
    EXPECT_EQ(model->backpack.savedBackpack, SLOT::BACKPACK_1);
    EXPECT_TRUE(Find(root, "Pack1")->ActiveSelf());
    EXPECT_FALSE(Find(root, "Pack2")->ActiveSelf());
    EXPECT_THAT(ActivePieces(Container(*model, SLOT::WEAPON_RIGHT)), ElementsAre("NONE_LVL_1"));

    CustomizationForgewrightModel* forced = Make(forcing);
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->backpack.backpack, SLOT::BACKPACK_2);
    EXPECT_TRUE(Find(*forced->GetGameObject(), "Pack2")->ActiveSelf());
    EXPECT_FALSE(Find(*forced->GetGameObject(), "Pack1")->ActiveSelf());
    EXPECT_EQ(MaterialOf(*forced->GetGameObject(), "Cloth"), "Units/ClothFrost");
}

// What: the piece lookup of a slot. Actions: one piece shown per row on the test model.
// Expected: the exact name first (with the tentacle prefix), then lower tiers without it; a
// tutorial part only its own name; an absent piece, or a slot without a prop container, nothing.
TEST_F(CommanderModelTest, APieceIsFoundByNameThenByLowerTiersWithoutTheTentaclePrefix)
{
    CustomizationForgewrightModel* model = Make(ember);
    ASSERT_NE(model, nullptr);
    const struct {
        SLOT slot;
        EQUIPMENT equipment;
        EQUIPMENT_LEVEL level;
        std::vector<std::string> shown;
    } rows[] = {
        {SLOT::WEAPON_RIGHT, EQUIPMENT::SURGE_AXE, EQUIPMENT_LEVEL::LVL_1, {"SURGE_AXE_LVL_1"}},
        {SLOT::WEAPON_RIGHT, EQUIPMENT::SURGE_AXE, EQUIPMENT_LEVEL::LVL_2, {"SURGE_AXE_LVL_1"}},
        {SLOT::TENTACLE_LEFT, EQUIPMENT::TENDRACH_LIMB, EQUIPMENT_LEVEL::LVL_1, {"L_TENDRACH_LIMB_LVL_1"}},
        {SLOT::TENTACLE_LEFT, EQUIPMENT::TENDRACH_LIMB, EQUIPMENT_LEVEL::LVL_3, {"TENDRACH_LIMB_LVL_2"}},
        {SLOT::TENTACLE_RIGHT, EQUIPMENT::TENDRACH_LIMB, EQUIPMENT_LEVEL::LVL_2, {}},
        {SLOT::WEAPON_RIGHT, EQUIPMENT::SURGE_AXE, EQUIPMENT_LEVEL::TUTORIAL, {"SURGE_AXE_TUTORIAL"}},
        {SLOT::WEAPON_RIGHT, EQUIPMENT::PYRELANCE, EQUIPMENT_LEVEL::TUTORIAL, {}},
        {SLOT::WEAPON_RIGHT, EQUIPMENT::TALVIC_FLAMER, EQUIPMENT_LEVEL::LVL_3, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.slot));
        SCOPED_TRACE(static_cast<int>(row.level));
        model->Show(row.slot, SLOT_ITEM::DEFAULT, row.equipment, row.level, nullptr);
        EXPECT_EQ(ActivePieces(Container(*model, row.slot)), row.shown);
    }
    // The hands have no prop container: nothing is shown or hidden there.
    const std::set<std::string> before = Look(*model->GetGameObject());
    model->Show(SLOT::HANDS, SLOT_ITEM::DEFAULT, EQUIPMENT::SURGE_AXE, EQUIPMENT_LEVEL::LVL_1, nullptr);
    EXPECT_EQ(Look(*model->GetGameObject()), before);
    EXPECT_EQ(model->GetSlot(SLOT::BACKPACK_1), nullptr);
}

// What: the backpack model a refresh picks. Actions: parts in BACKPACK_1 and BACKPACK_3, then the
// same for the identity forcing BACKPACK_2. Expected: the third backpack with its first and third
// sockets filled; the forced one wins and fills its own first socket.
TEST_F(CommanderModelTest, TheHighestBackpackSocketInUsePicksTheBackpackUnlessTheIdentityForcesOne)
{
    const Items items{Part("Test Model Reductor", SLOT::BACKPACK_1), Part("Test Model Drone", SLOT::BACKPACK_3)};
    CustomizationForgewrightModel* model = Make(ember, items);
    ASSERT_NE(model, nullptr);
    GameObject& root = *model->GetGameObject();
    EXPECT_EQ(model->backpack.backpack, SLOT::BACKPACK_3);
    EXPECT_TRUE(Find(root, "Pack3")->ActiveSelf());
    EXPECT_FALSE(Find(root, "Pack1")->ActiveSelf());
    auto* pack = model->backpack.GetBackpack(SLOT::BACKPACK_3);
    ASSERT_NE(pack, nullptr);
    EXPECT_THAT(ActivePieces(pack->GetSlot(SLOT::BACKPACK_1)->containerProps.Get()), ElementsAre("NOISE_REDUCTOR_LVL_1"));
    EXPECT_THAT(ActivePieces(pack->GetSlot(SLOT::BACKPACK_2)->containerProps.Get()), IsEmpty());
    EXPECT_THAT(ActivePieces(pack->GetSlot(SLOT::BACKPACK_3)->containerProps.Get()), ElementsAre("ORBDRONE_LVL_1"));

    CustomizationForgewrightModel* forced = Make(forcing, items);
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->backpack.backpack, SLOT::BACKPACK_2);
    auto* second = forced->backpack.GetBackpack(SLOT::BACKPACK_2);
    EXPECT_THAT(ActivePieces(second->GetSlot(SLOT::BACKPACK_1)->containerProps.Get()), ElementsAre("NOISE_REDUCTOR_LVL_1"));
}

// What: a body part and a weapon through a refresh. Actions: a cowl (variant A, an animator value)
// and an axe in each hand. Expected: the cowl variant and its objects shown, the part's animator
// value over the default; the attach points of the two hands told apart by slot, the left hand's
// container made from its template.
TEST_F(CommanderModelTest, PartsShowTheirVariantSetTheirAnimatorValuesAndTheirPointsNameTheirHand)
{
    const Items items{Part("Test Model Cowl", SLOT::HEAD), Part("Test Model Axe", SLOT::WEAPON_RIGHT),
                      Part("Test Model Axe", SLOT::WEAPON_LEFT)};
    CustomizationForgewrightModel* model = Make(ember, items);
    ASSERT_NE(model, nullptr);
    GameObject& root = *model->GetGameObject();
    EXPECT_TRUE(Find(root, "Cowl")->ActiveSelf());
    EXPECT_FALSE(Find(root, "Head")->ActiveSelf());
    EXPECT_EQ(model->GetSlot(SLOT::HEAD)->savedSlotItem, SLOT_ITEM::A);
    EXPECT_FLOAT_EQ(model->Animator()->GetFloat("Stance"), 3.0f);

    EXPECT_EQ(Find(root, "POINT_Muzzle"), nullptr);
    GameObject* right = Find(root, "POINT_Muzzle_WEAPON_RIGHT");
    GameObject* left = Find(root, "POINT_Muzzle_WEAPON_LEFT");
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(right->Parent()->Name(), "Blade");
    EXPECT_EQ(Container(*model, SLOT::WEAPON_LEFT)->Parent(), Find(root, "LeftHand"));
    EXPECT_THAT(ActivePieces(Container(*model, SLOT::WEAPON_LEFT)), ElementsAre("SURGE_AXE_LVL_1"));
}

// What: the look kept between refreshes and previews. Actions: refresh twice; preview another piece
// and variant on two slots and a backpack socket; restore the saved look. Expected: the same look
// each time, and after the restore the look of the refresh.
TEST_F(CommanderModelTest, RefreshesRepeatTheLookAndTheSavedModelUndoesAPreview)
{
    const Items items{Part("Test Model Cowl", SLOT::HEAD), Part("Test Model Axe", SLOT::WEAPON_RIGHT),
                      Part("Test Model Reductor", SLOT::BACKPACK_1)};
    CustomizationForgewrightModel* model = Make(ember, items);
    ASSERT_NE(model, nullptr);
    // The saved look is read without the tentacle prefix, so the empty NONE piece of a
    // tentacle ("L_NONE_LVL_1" at the first lookup) is left out of the comparison.
    const auto look = [&] {
        std::set<std::string> shown = Look(*model->GetGameObject());
        std::erase_if(shown, [](const std::string& path) { return path.starts_with("/Tentacle"); });
        return shown;
    };
    const std::set<std::string> first = look();
    model->Refresh(ember, items, {});
    EXPECT_EQ(look(), first);

    model->Show(SLOT::HEAD, SLOT_ITEM::DEFAULT, EQUIPMENT::NONE, EQUIPMENT_LEVEL::LVL_1, nullptr);
    model->Show(SLOT::WEAPON_RIGHT, SLOT_ITEM::DEFAULT, EQUIPMENT::PYRELANCE, EQUIPMENT_LEVEL::LVL_1, nullptr);
    model->Show(SLOT::BACKPACK_2, SLOT_ITEM::DEFAULT, EQUIPMENT::ORBDRONE, EQUIPMENT_LEVEL::LVL_1, nullptr);
    EXPECT_TRUE(Find(*model->GetGameObject(), "Pack2")->ActiveSelf()) << "a socket above the chosen backpack shows its own";
    EXPECT_NE(look(), first);
    model->ShowSavedModel();
    EXPECT_EQ(look(), first);
}

// What: the clean-up before a mission reads the attach points. Actions: a refresh with an axe in
// the right hand, then CleanObjects. Expected: exactly the inactive variant objects and pieces are
// destroyed; everything shown stays.
TEST_F(CommanderModelTest, CleaningDestroysExactlyTheInactivePiecesAndVariantObjects)
{
    CustomizationForgewrightModel* model = Make(ember, {Part("Test Model Axe", SLOT::WEAPON_RIGHT)});
    ASSERT_NE(model, nullptr);
    GameObject& root = *model->GetGameObject();
    const std::set<std::string> shown = Look(root);
    std::vector<GameObject*> hidden;
    for (const char* name : {"Cowl", "Pack2", "Pack3", "SURGE_AXE_TUTORIAL", "PYRELANCE_LVL_1", "L_TENDRACH_LIMB_LVL_1"}) {
        hidden.push_back(Find(root, name));
        ASSERT_NE(hidden.back(), nullptr) << name;
    }
    GameObject* keptInactive = Find(root, "ClothHidden");  // no piece nor variant: not the model's to clean
    EXPECT_GT(model->CleanObjects(), 0);
    for (GameObject* object : hidden) EXPECT_TRUE(object->IsDestroyPending()) << object->Name();
    EXPECT_FALSE(keptInactive->IsDestroyPending());
    EXPECT_EQ(Look(root), shown);
    EXPECT_EQ(model->CleanObjects(), 0) << "nothing left to clean";
}

// What: a configuration without a NORMAL template or with an unknown kind, and broken templates.
// Actions: make a model from the first; load one naming kind 3; instantiate templates with a slot
// outside the slots, a repeated slot, a backpack socket given a body slot, a container name that is
// no object, and a variant object that is missing. Expected: no model and no error; the odd kind
// and each broken template refused naming its file and field; the missing object only skipped,
// with one warning.
TEST_F(CommanderModelTest, NoTemplateGivesNoModelAndBrokenTemplatesNameTheirFieldAndFile)
{
    const auto none = content.Named<CustomizationForgewright>("CustomizationForgewright_NoTemplate");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetModel(), "");
    EXPECT_EQ(none->InstanciateModel(ember, {}, {}), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // A configuration naming a model kind the game does not have is refused, naming its file and field.
    DefinitionFolder folder;
    folder.Write("CustomizationForgewright", "OddKind", R"("templates": [{"key": 3, "value": "Units/ForgewrightModel"}])");
    folder.Load();
    EXPECT_EQ(folder.registry.FindByName<CustomizationForgewright>("OddKind"), nullptr);
    EXPECT_TRUE(folder.ErrorNames("OddKind"));
    EXPECT_TRUE(folder.ErrorNames("templates"));

    const struct {
        const char* file;
        const char* field;
    } broken[] = {
        {"Tests/CommanderModel/SlotOutsideSlots", "torso.slot"},
        {"Tests/CommanderModel/SlotTwice", "leg.slot"},
        {"Tests/CommanderModel/BackpackSocketNotABackpack", "backpack.backpack1.slots[0].slot"},
        {"Tests/CommanderModel/ContainerMissing", "head.items[0].containerPropsName"},
    };
    for (const auto& row : broken) {
        SCOPED_TRACE(row.file);
        std::string error;
        EXPECT_EQ(app->Scenes().Instantiate(row.file, nullptr, &error), nullptr);
        EXPECT_NE(error.find(std::string(row.file) + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(row.field), std::string::npos) << error;
    }

    log.entries.clear();
    GameObject* object = app->Scenes().Instantiate("Tests/CommanderModel/VariantObjectMissing");
    ASSERT_NE(object, nullptr) << log.Text();
    auto* model = object->GetComponent<CustomizationForgewrightModel>();
    ASSERT_NE(model, nullptr);
    model->Initialize();
    model->Refresh(ember, {}, {});
    model->Refresh(ember, {}, {});
    EXPECT_EQ(log.Count(LogType::Warning, {"'Visor'"}), 1) << log.Text();
    EXPECT_TRUE(Find(*object, "Head")->ActiveSelf());
}

// What: the shipped template against the shipped commander parts. Actions: make the shipped model
// and show every part with a model behaviour in each slot it may go in. Expected: the template
// loads and initialises without a warning, and every part shows a piece of its own there.
TEST_F(CommanderModelTest, EveryShippedPartShowsAPieceOnTheShippedModel)
{
    const auto shipped = content.Named<CustomizationForgewright>("CustomizationForgewright_Default");
    ASSERT_NE(shipped, nullptr);
    CustomizationForgewrightModel* model = shipped->InstanciateModel(ember, {}, {});
    ASSERT_NE(model, nullptr) << log.Text();
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0) << log.Text();
    int parts = 0;
    for (const auto& asset : content.registry.AllOfType("Equipment")) {
        auto item = std::make_shared<Dungeon::Data::EquipmentInstance>(std::dynamic_pointer_cast<Dungeon::Data::Equipment>(asset), true);
        item->Initialize(&EntityEmpty::Get());
        const auto part = item->Get<Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright>();
        if (!part || asset->name.starts_with("Test")) continue;  // the tests' own parts
        ++parts;
        for (const SLOT slot : part->GetAvailableSlots()) {
            SCOPED_TRACE(asset->name + " in slot " + std::to_string(static_cast<int>(slot)));
            model->ShowDefault();
            model->Show(slot, part->GetSlotItem(), part->GetEquipmentType(), part->GetEquipmentLevel(), nullptr);
            GameObject* container = nullptr;
            if (model->GetSlot(slot)) {
                container = Container(*model, slot);
            } else if (auto* pack = model->backpack.GetBackpack(model->backpack.backpack)) {
                container = pack->GetSlot(slot) ? pack->GetSlot(slot)->containerProps.Get() : nullptr;
            }
            const std::vector<std::string> pieces = ActivePieces(container);
            ASSERT_EQ(pieces.size(), 1u);
            EXPECT_NE(pieces.front(), "NONE_LVL_1");
        }
    }
    EXPECT_GE(parts, 8);
}

} // namespace
} // namespace Cindral::Hub
