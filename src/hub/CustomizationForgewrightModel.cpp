/*
 * Shows a commander's equipment on a model by activating named objects, filling slots and backpack
 * sockets and setting animator floats. LoadFields reads the slot and backpack settings,
 * CheckFieldPaths tests container and socket names against the object tree, and Initialize
 * resolves the names to objects once. Refresh then applies cloth, ordinary slots, the chosen
 * backpack and its sockets in that order, saving each choice as it goes. Show displays a piece
 * without saving it, so ShowSavedModel can return to the last saved choices.
 */
#include "hub/CustomizationForgewrightModel.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/IEquipment.h"
#include "data/IEquipmentInfo.h"
#include "entities/CindralLibrary.h"
#include "framework/Utils/TransformExtensions.h"
#include "hub/CustomizationConfig.h"
#include "hub/CustomizationPieceNames.h"
#include "hub/ForgewrightInfo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <set>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::FieldReader;
using Brasswick::Engine::GameObject;
using nlohmann::json;

// The order must match GetSlots(), because LoadFields and CheckFieldPaths pair the two by index;
// swapping two names here would read one part's settings into another.
constexpr std::array<const char*, 9> kSlotFields{"head",         "arm",           "torso",      "leg",  "tentacleLeft",
                                                 "tentacleRight", "weaponLeft", "weaponRight", "hands"};
// Paired by index with backpack.GetBackpacks() and CustomizationConfig::SLOT_BACKPACK, so index 3
// joins the backpackKyrathi field to SLOT::BACKPACK_KYRATHI.
constexpr std::array<const char*, 4> kBackpackFields{"backpack1", "backpack2", "backpack3", "backpackKyrathi"};

// A null value counts as an empty list, which lets callers pass null for a key that is absent; any
// other value must be an array made up of strings.
std::vector<std::string> Strings(const FieldReader& fields, const json& value, const std::string& field)
{
    std::vector<std::string> result;
    if (value.is_null()) return result;
    if (!value.is_array()) fields.Fail(field, "must be a list of object names");
    for (const json& name : value) {
        if (!name.is_string()) fields.Fail(field, "must be a list of object names");
        result.push_back(name.get<std::string>());
    }
    return result;
}

// A missing key and a null both give an empty text, which the readers below take as no template or
// no name.
std::string String(const FieldReader& fields, const json& record, const char* key, const std::string& field)
{
    if (!record.contains(key) || record[key].is_null()) return {};
    if (!record[key].is_string()) fields.Fail(field + "." + key, "must be a text");
    return record[key].get<std::string>();
}

// Only a missing key gives the fallback. A null fails, unlike in String, and so does 2.0, which
// the JSON library holds as a float and not as an integer.
int Int(const FieldReader& fields, const json& record, const char* key, const std::string& field, int fallback)
{
    if (!record.contains(key)) return fallback;
    if (!record[key].is_number_integer()) fields.Fail(field + "." + key, "must be a whole number");
    return record[key].get<int>();
}

// Returns a reference, so the null for a missing record is a static that outlives the call; a
// record that is found belongs to the parent, which must stay alive while the result is used.
const json& Record(const FieldReader& fields, const json& parent, const char* key, const std::string& field)
{
    static const json none;
    if (!parent.contains(key) || parent[key].is_null()) return none;
    if (!parent[key].is_object()) fields.Fail(field, "must be an object");
    return parent[key];
}

CustomizationForgewrightModelSlot ReadSlot(const FieldReader& fields, const json& record, const std::string& field)
{
    CustomizationForgewrightModelSlot slot;
    if (record.is_null()) return slot;
    slot.slot = static_cast<SLOT>(Int(fields, record, "slot", field, 0));
    // The value comes from a number in the content, so it is checked before use. Backpack slots
    // are refused because they are shown through the backpack's sockets.
    if (!IsValidSlot(slot.slot) || CustomizationConfig::IsBackpack(slot.slot)) {
        fields.Fail(field + ".slot", std::to_string(static_cast<int>(slot.slot)) + " is no body, weapon or tentacle slot");
    }
    if (record.contains("items") && !record["items"].is_array()) fields.Fail(field + ".items", "must be a list of variants");
    std::set<SLOT_ITEM> seen;
    std::size_t index = 0;
    // value() returns a copy, which the loop keeps alive until it ends; without an items key the
    // copy is an empty list and the slot has no variants.
    for (const json& entry : record.value("items", json::array())) {
        const std::string at = field + ".items[" + std::to_string(index++) + "]";
        if (!entry.is_object()) fields.Fail(at, "must be an object");
        CustomizationForgewrightModelSlotItem& item = slot.items.emplace_back();
        item.slotItem = static_cast<SLOT_ITEM>(Int(fields, entry, "slotItem", at, 0));
        if (!IsValidSlotItem(item.slotItem)) fields.Fail(at + ".slotItem", std::to_string(static_cast<int>(item.slotItem)) + " is no variant");
        // The insert reports false for a variant already seen. If entries 0 and 2 name the same
        // variant, the failure points to items[2], the later one.
        if (!seen.insert(item.slotItem).second) fields.Fail(at + ".slotItem", CustomizationPieceNames::SlotItem(item.slotItem) + " comes twice");
        item.objectsToShow = Strings(fields, entry.value("objectsToShow", json()), at + ".objectsToShow");
        item.prefabEquipment = String(fields, entry, "prefabEquipment", at);
        // An empty path means no template and is let through; one that is given is checked on
        // reading, long before a piece has to be made from it.
        if (!item.prefabEquipment.empty()) fields.RequireTemplate(at + ".prefabEquipment", item.prefabEquipment);
        item.containerEquimentName = String(fields, entry, "containerEquimentName", at);
        item.containerPropsName = String(fields, entry, "containerPropsName", at);
    }
    return slot;
}

// The field a record stands in fixes its backpack number, so even a null record gives an item that
// carries the right number, with no objects and no sockets.
CustomizationForgewrightModelBackpackItem ReadBackpack(const FieldReader& fields, const json& record, const std::string& field,
                                                       SLOT number)
{
    CustomizationForgewrightModelBackpackItem item;
    item.backpackNumber = number;
    if (record.is_null()) return item;
    item.backpackNumber = static_cast<SLOT>(Int(fields, record, "backpackNumber", field, static_cast<int>(number)));
    // The number may be left out, but if it is given it must agree with the field: under backpack2
    // only SLOT::BACKPACK_2 passes.
    if (item.backpackNumber != number) {
        fields.Fail(field + ".backpackNumber", "must be " + CustomizationPieceNames::Slot(number));
    }
    item.objectsToShow = Strings(fields, record.value("objectsToShow", json()), field + ".objectsToShow");
    if (record.contains("slots") && !record["slots"].is_array()) fields.Fail(field + ".slots", "must be a list of sockets");
    std::set<SLOT> seen;
    std::size_t index = 0;
    for (const json& entry : record.value("slots", json::array())) {
        const std::string at = field + ".slots[" + std::to_string(index++) + "]";
        if (!entry.is_object()) fields.Fail(at, "must be an object");
        CustomizationForgewrightModelBackpackItemSlot& socket = item.slots.emplace_back();
        socket.slot = static_cast<SLOT>(Int(fields, entry, "slot", at, 0));
        // Sockets take backpack pieces only, and each slot may come once, so a backpack has at
        // most four sockets, one for each entry of SLOT_BACKPACK.
        if (!CustomizationConfig::IsBackpack(socket.slot)) {
            fields.Fail(at + ".slot", std::to_string(static_cast<int>(socket.slot)) + " is no backpack slot");
        }
        if (!seen.insert(socket.slot).second) fields.Fail(at + ".slot", CustomizationPieceNames::Slot(socket.slot) + " comes twice");
        socket.slotName = String(fields, entry, "slotName", at);
    }
    return item;
}

} // namespace

GameObject* CustomizationForgewrightModel::FindObject(GameObject& root, const std::string& name)
{
    Brasswick::Engine::Transform* found = Brasswick::Utils::TransformExtensions::FindDeepChild(&root.GetTransform(), name);
    return found ? found->GetGameObject() : nullptr;
}

// Starts from an empty list, so a second call rebuilds it instead of adding to it. Missing names
// leave no gap: for three names of which the second is not found, the result has two entries, so
// its indexes need not match those of the names.
void CustomizationForgewrightModel::CacheObjects(GameObject& root, const std::vector<std::string>& names, const std::string& owner,
                                                 std::vector<Brasswick::Rendering::RendererMaterialSwitcher>& objects)
{
    objects.clear();
    for (const std::string& name : names) {
        GameObject* found = FindObject(root, name);
        if (!found) {
            Brasswick::Engine::Log::Warning(owner + " shows '" + name + "', which the model lacks; skipped");
            continue;
        }
        objects.emplace_back().Initialize(found);
    }
}

// Takes the container's direct children only, keyed by object name. Children that share a name
// share one entry, and the last of them is the one it was last initialised with. A null container
// leaves the map empty.
void CustomizationForgewrightModel::CachePieces(GameObject* container,
                                                std::map<std::string, Brasswick::Rendering::RendererMaterialSwitcher>& pieces)
{
    pieces.clear();
    if (!container) return;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        GameObject* piece = container->GetChild(i);
        pieces[piece->Name()].Initialize(piece);
    }
}

// The pointers lead to this component's own fields, so they hold only as long as it does;
// cachedSlots keeps them too. The order is the one kSlotFields follows.
std::array<CustomizationForgewrightModelSlot*, 9> CustomizationForgewrightModel::GetSlots()
{
    return {&head, &arm, &torso, &leg, &tentacleLeft, &tentacleRight, &weaponLeft, &weaponRight, &hands};
}

void CustomizationForgewrightModel::LoadFields(const FieldReader& fields)
{
    const json& all = fields.Json();
    // Cleared first so that reading the fields again does not add the parameters a second time.
    defaultAnimatorParameters.clear();
    if (all.contains("defaultAnimatorParameters")) {
        const json& list = all["defaultAnimatorParameters"];
        if (!list.is_array()) fields.Fail("defaultAnimatorParameters", "must be a list of {name, value}");
        for (const json& entry : list) {
            if (!entry.is_object() || !entry.value("name", json()).is_string() || !entry.value("value", json()).is_number()) {
                fields.Fail("defaultAnimatorParameters", "must be a list of {name, value}");
            }
            defaultAnimatorParameters.push_back({entry["name"].get<std::string>(), entry["value"].get<float>()});
        }
    }
    std::set<SLOT> seen;
    const auto slots = GetSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        *slots[i] = ReadSlot(fields, Record(fields, all, kSlotFields[i], kSlotFields[i]), kSlotFields[i]);
        // SLOT::NONE may repeat, since such slots are left out of the lookup. Any other value must
        // be unique: if head and arm both gave SLOT::HEAD, the later one would replace the earlier
        // in cachedSlots and the first could not be reached by slot.
        if (slots[i]->slot != SLOT::NONE && !seen.insert(slots[i]->slot).second) {
            fields.Fail(std::string(kSlotFields[i]) + ".slot", CustomizationPieceNames::Slot(slots[i]->slot) + " is given to two slots");
        }
    }
    const json& pack = Record(fields, all, "backpack", "backpack");
    const auto backpacks = backpack.GetBackpacks();
    for (std::size_t i = 0; i < backpacks.size(); ++i) {
        // Without a backpack record the null is passed down, so each backpack is still set, to its
        // own number and no sockets.
        const std::string field = std::string("backpack.") + kBackpackFields[i];
        *backpacks[i] = ReadBackpack(fields, pack.is_null() ? pack : Record(fields, pack, kBackpackFields[i], field), field,
                                     CustomizationConfig::SLOT_BACKPACK[i]);
    }
    prefabBackpackEquipment = fields.GetString("prefabBackpackEquipment", "");
    if (!prefabBackpackEquipment.empty()) fields.RequireTemplate("prefabBackpackEquipment", prefabBackpackEquipment);
}

void CustomizationForgewrightModel::CheckFieldPaths(const FieldReader& fields) const
{
    GameObject& root = *GetGameObject();
    // GetSlots and GetBackpacks hand out pointers that allow writing, which a const method cannot
    // call for; the cast serves reading alone, and nothing is changed through it here.
    auto* self = const_cast<CustomizationForgewrightModel*>(this);
    const auto slots = self->GetSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (std::size_t v = 0; v < slots[i]->items.size(); ++v) {
            const CustomizationForgewrightModelSlotItem& item = slots[i]->items[v];
            const std::string at = std::string(kSlotFields[i]) + ".items[" + std::to_string(v) + "].";
            for (const auto& [key, name] : {std::pair<const char*, const std::string*>{"containerPropsName", &item.containerPropsName},
                                            {"containerEquimentName", &item.containerEquimentName}}) {
                // Container names are optional, so an empty one is skipped. Names in objectsToShow
                // are not tested here; CacheObjects only warns about those and goes on.
                if (!name->empty() && !FindObject(root, *name)) fields.Fail(at + key, "'" + *name + "' is no object of the model");
            }
        }
    }
    const auto backpacks = self->backpack.GetBackpacks();
    for (std::size_t i = 0; i < backpacks.size(); ++i) {
        for (std::size_t s = 0; s < backpacks[i]->slots.size(); ++s) {
            const std::string& name = backpacks[i]->slots[s].slotName;
            // A socket's name has no such exemption and is looked up even when it is empty.
            if (!FindObject(root, name)) {
                fields.Fail(std::string("backpack.") + kBackpackFields[i] + ".slots[" + std::to_string(s) + "].slotName",
                            "'" + name + "' is no object of the model");
            }
        }
    }
}

std::string CustomizationForgewrightModel::Owner() const
{
    return "Commander model '" + (GetGameObject() ? GetGameObject()->Name() : std::string()) + "'";
}

GameObject* CustomizationForgewrightModel::InstantiateTemplate(const std::string& path, GameObject* parent)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) {
        Brasswick::Engine::Log::Error("Commander model prop container '" + path + "': no application to make it in");
        return nullptr;
    }
    // The path was checked against the content's templates when the model was read; a failure
    // is logged by the scenes.
    GameObject* made = app->Scenes().Instantiate(path, parent);
    if (made) {
        // Puts the new object at its parent's origin with no turn of its own, whatever the
        // template's root had; glm's quaternion takes w first, so these numbers are the identity.
        // The scale stays as it was made.
        made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        made->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return made;
}

// Finds the references again even after Initialize has run, and goes back to the default look. The
// slot lookup, the animator and the initialised flag are left alone, so a caller that wants the
// saved look must call ShowSavedModel afterwards.
void CustomizationForgewrightModel::Cache()
{
    GameObject& root = *GetGameObject();
    const std::string owner = Owner();
    for (CustomizationForgewrightModelSlot* slot : GetSlots()) slot->Cache(root, owner);
    backpack.Cache(root, owner);
    ShowDefault();
}

void CustomizationForgewrightModel::Initialize()
{
    if (initialized) return;
    // Set before the work starts, so a call that arrives while it is under way returns at once
    // instead of starting over.
    initialized = true;
    // Dropping the held reference makes the next call search this object's own tree.
    animator.Reset();
    Animator();
    // The template holds names; the references are found once here.
    GameObject& root = *GetGameObject();
    const std::string owner = Owner();
    cachedSlots.clear();
    for (CustomizationForgewrightModelSlot* slot : GetSlots()) {
        slot->Cache(root, owner);
        // Slots left at SLOT::NONE are still cached and initialised but cannot be found through
        // GetSlot.
        if (slot->slot != SLOT::NONE) cachedSlots[slot->slot] = slot;
        slot->Initialize();
    }
    backpack.Cache(root, owner);
    backpack.Initialize(prefabBackpackEquipment);
    ShowDefault();
}

// Searched for on first use and then kept. While nothing is held each call searches again, and the
// result may be null, which Refresh checks before it sets parameters.
Brasswick::Engine::Animator* CustomizationForgewrightModel::Animator()
{
    if (!animator && GetGameObject()) animator = GetGameObject()->GetComponentInChildren<Brasswick::Engine::Animator>(true);
    return animator.Get();
}

// The lookup is filled by Initialize, so before that the answer is null for any slot; Refresh and
// Show call Initialize first and treat null as nothing to show.
CustomizationForgewrightModelSlot* CustomizationForgewrightModel::GetSlot(SLOT slot) const
{
    const auto found = cachedSlots.find(slot);
    return found == cachedSlots.end() ? nullptr : found->second;
}

void CustomizationForgewrightModel::ShowDefault()
{
    for (CustomizationForgewrightModelSlot* slot : GetSlots()) slot->Show(SLOT_ITEM::DEFAULT, nullptr);
    backpack.Show(SLOT::BACKPACK_1);
}

CustomizationForgewrightModel* CustomizationForgewrightModel::Refresh(
    const std::shared_ptr<ForgewrightInfo>& identity, const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
    const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& /*skills*/)
{
    using Part = Dungeon::Data::EquipmentBehaviourModelCustomizeForgewright;
    // Makes the first refresh work on a model nobody has initialised; later ones pass straight
    // through.
    Initialize();
    // The cloth colour reaches what is shown now; pieces shown below take it at the next refresh.
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (library && app && identity && !library->forgewrightDefaultClothMaterial.empty() && !identity->defaultClothMaterial.empty()) {
        std::shared_ptr<Brasswick::Engine::Material> cloth = app->Render().Content().LoadMaterial(identity->defaultClothMaterial);
        for (Brasswick::Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Renderer>(false)) {
            if (!renderer->Enabled()) continue;
            // Works on a copy of the list and hands it back only if a material was replaced. The
            // match is by name against the library's default cloth, so materials with other names
            // stay as they are.
            Brasswick::Engine::Renderer::MaterialList materials = renderer->SharedMaterials();
            bool changed = false;
            for (auto& material : materials) {
                if (material && material->name == library->forgewrightDefaultClothMaterial) {
                    material = cloth;
                    changed = true;
                }
            }
            if (changed) renderer->SetSharedMaterials(std::move(materials));
        }
    }
    // Starts again from the lowest backpack, so a larger one chosen by an earlier refresh does not
    // carry over.
    savedBackpackChoose = SLOT::BACKPACK_1;
    Brasswick::Engine::Animator* shownAnimator = Animator();
    // The defaults go in before the equipment, so an item's value for the same parameter wins, and
    // among items the later one wins.
    if (shownAnimator) {
        for (const AnimatorParameter& parameter : defaultAnimatorParameters) shownAnimator->SetFloat(parameter.name, parameter.value);
    }
    GameObject& root = *GetGameObject();
    for (const auto& item : equipments) {
        const std::shared_ptr<Part> part = item ? item->Get<Part>() : nullptr;
        if (!part) continue;
        for (const std::string* name : part->GetObjectsToShow()) {
            if (GameObject* found = FindObject(root, *name)) found->SetActive(true);
        }
        if (shownAnimator) {
            for (const auto& [name, value] : part->GetAnimatorParameters()) shownAnimator->SetFloat(name, value);
        }
        const SLOT slot = item->GetInfo().Slot();
        const SLOT_ITEM slotItem = item->GetInfo().SlotItem();
        // Backpack pieces find no slot here, because ReadSlot refuses backpack slots; they wait
        // for the second loop. For the rest, Save records the choice for ShowSavedModel and Show
        // displays it now.
        if (CustomizationForgewrightModelSlot* shown = GetSlot(slot)) {
            shown->Save(slotItem);
            shown->Save(part->GetEquipmentType(), part->GetEquipmentLevel());
            shown->Show(slotItem, nullptr);
            shown->Show(part->GetEquipmentType(), part->GetEquipmentLevel(), nullptr);
        }
        // Keeps the highest backpack slot in enum order: items in BACKPACK_1 and BACKPACK_3 give
        // BACKPACK_3. Reordering the SLOT members would change which backpack is chosen.
        if (CustomizationConfig::IsBackpack(slot) && slot > savedBackpackChoose) savedBackpackChoose = slot;
    }
    // The commander's own choice replaces the computed one, even when it is the lower of the two.
    if (identity && identity->customBackpack != SLOT::NONE) savedBackpackChoose = identity->customBackpack;
    backpack.Save(savedBackpackChoose);
    backpack.Show(savedBackpackChoose);
    // A second pass is needed because the backpack is settled only after all the items and the
    // identity have been looked at; the sockets are filled once it is shown.
    for (const auto& item : equipments) {
        const std::shared_ptr<Part> part = item ? item->Get<Part>() : nullptr;
        if (!part || !CustomizationConfig::IsBackpack(item->GetInfo().Slot())) continue;
        const SLOT socket = item->GetInfo().Slot();
        backpack.Save(socket, part->GetEquipmentType(), part->GetEquipmentLevel());
        backpack.Show(socket, part->GetEquipmentType(), part->GetEquipmentLevel(), nullptr);
    }
    return this;
}

void CustomizationForgewrightModel::Show(SLOT slot, SLOT_ITEM slotItem, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
                                         const std::shared_ptr<Brasswick::Engine::Material>& material)
{
    Initialize();
    if (CustomizationConfig::IsBackpack(slot)) {
        // The backpack changes only for a piece that needs a higher one: with BACKPACK_2 chosen, a
        // BACKPACK_3 piece switches to BACKPACK_3, while a BACKPACK_1 piece keeps the current one.
        // The choice itself is not updated, so this stays a preview.
        if (savedBackpackChoose < slot) backpack.Show(slot);
        backpack.Show(slot, equipment, level, material);
        return;
    }
    if (CustomizationForgewrightModelSlot* shown = GetSlot(slot)) {
        shown->Show(slotItem, material);
        shown->Show(equipment, level, material);
    }
}

void CustomizationForgewrightModel::ShowSavedModel()
{
    Initialize();
    // The saved backpack comes up first and then its sockets, the same order as in Refresh. If no
    // backpack matches the saved slot, the sockets are passed over and the ordinary slots are
    // still restored.
    backpack.Show(backpack.savedBackpack);
    if (CustomizationForgewrightModelBackpackItem* saved = backpack.GetBackpack(backpack.savedBackpack)) {
        for (auto& socket : saved->slots) socket.Show(socket.savedEquipment, socket.savedEquipmentLevel, nullptr);
    }
    for (CustomizationForgewrightModelSlot* slot : GetSlots()) slot->ShowSavedModel();
}

// Returns the sum of what the slot items and the backpack report.
int CustomizationForgewrightModel::CleanObjects()
{
    int cleaned = 0;
    for (CustomizationForgewrightModelSlot* slot : GetSlots()) {
        for (auto& item : slot->items) cleaned += item.CleanObjects();
    }
    return cleaned + backpack.CleanObjects();
}

// The items and the backpack are held inside this component, so its destruction is passed on to
// each of them by hand.
void CustomizationForgewrightModel::OnDestroy()
{
    for (CustomizationForgewrightModelSlot* slot : GetSlots()) {
        for (auto& item : slot->items) item.OnDestroy();
    }
    backpack.OnDestroy();
}

} // namespace Cindral::Hub
