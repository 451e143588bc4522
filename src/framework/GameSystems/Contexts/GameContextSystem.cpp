/*
 * Keeps a stack of context layers and tells the contexts in the top one when they gain or lose
 * control. Initialize registers the available contexts and builds the nine slot lists; until then
 * pushes and pops are refused. A push disables the old top before raising layer; a pop notifies
 * the top, lowers layer and enables what is uncovered. The static operations act on the instance
 * pointer, while layer picks the list that SetInTopLayer and the enable and disable walks use.
 * Hooks may re-enter the system, so lists are re-read or copied around those calls.
 */
#include "framework/GameSystems/Contexts/GameContextSystem.h"

#include "framework/GameSystems/AssetDebugText.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Brasswick::GameSystems::Contexts {

namespace {

constexpr int kLayerCount = GameContextSystem::kTopLayer + 1;

void Error(const std::string& message) { Engine::Log::Error("[GameContextSystem] " + message); }

// The cast crosses from the asset class to the context interface; a null slot or an asset that is
// no context yields null, which callers skip.
IGameContext* AsContext(Engine::ContentAsset* asset) { return dynamic_cast<IGameContext*>(asset); }

bool Contains(const GameContextSystem::ContextList& list, const Engine::ContentAsset* asset)
{
    return asset && std::find(list.begin(), list.end(), asset) != list.end();
}

GameContextSystem::ContextList EmptyList()
{
    return GameContextSystem::ContextList(GameContextSystem::kSlotCount, GameContextNone::Instance());
}

} // namespace

void GameContextSystem::Serialize(Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("availableContexts", availableContexts);
}

GameContextSystem* GameContextSystem::Require(const char* operation)
{
    if (!instance) Error(std::string(operation) + ": no context system is set up");
    return instance;
}

GameContextSystem* GameContextSystem::RequireInitialized(const char* operation)
{
    GameContextSystem* system = Require(operation);
    if (system && !system->initialized) {
        Error(std::string(operation) + ": the context system is not initialised");
        return nullptr;
    }
    return system;
}

void GameContextSystem::Load()
{
    if (GameContextSystem* system = Require("Load")) system->Initialize();
}

void GameContextSystem::Initialize()
{
    if (initialized) return;
    // Set before the work, so a call that comes back through OnUpdateContext, such as SetContext
    // from a listener, does not start a second pass.
    initialized = true;
    for (const auto& asset : availableContexts) {
        if (IGameContext* context = AsContext(asset.get())) context->SetInstance(asset.get());
    }
    // Without these the layers still work, but empty slots hold nothing and no layer counts
    // as temporary; say so once.
    if (!GameContextNone::Instance()) Error("GameContextNone is not among availableContexts; empty slots hold nothing");
    if (!GameContextTemporary::Instance()) {
        Error("GameContextTemporary is not among availableContexts; no layer counts as temporary");
    }
    // Runs after the loop because EmptyList fills the slots with GameContextNone::Instance(),
    // which the loop has to set first.
    Reset(false);
}

GameContextSystem::ContextList* GameContextSystem::GetContextList(int layerNumber)
{
    if (layerNumber == -1) layerNumber = layer;
    std::optional<ContextList>* lists[kLayerCount] = {&contexts,       &layer1Contexts, &layer2Contexts,
                                                      &layer3Contexts, &layer4Contexts, &layer5Contexts,
                                                      &layer6Contexts, &layer7Contexts, &layer8Contexts};
    // The range test guards the array index. EditorUpdateLayer can store any number, so -1 with
    // layer at 12 becomes 12 and ends at lists[0].
    std::optional<ContextList>* list = layerNumber >= 1 && layerNumber <= kTopLayer ? lists[layerNumber] : lists[0];
    return *list ? &**list : nullptr;
}

void GameContextSystem::ResetContexts(bool disable)
{
    GameContextSystem* system = disable ? RequireInitialized("ResetContexts") : Require("ResetContexts");
    if (system) system->Reset(disable);
}

void GameContextSystem::Reset(bool disable)
{
    if (disable) {
        // Goes slot by slot across the layers: MAIN of layers 0 to 8, then SUB1 of each, and so
        // on. Covered layers are reached too, not just the top one.
        for (int slot = 0; slot < kSlotCount; ++slot) {
            for (int number = 0; number < kLayerCount; ++number) {
                ContextList* list = GetContextList(number);
                if (!list || slot >= static_cast<int>(list->size())) continue;
                if (IGameContext* context = AsContext((*list)[slot])) context->Disable(static_cast<INDEX>(slot));
            }
        }
    }
    contexts = EmptyList();
    layer1Contexts = EmptyList();
    layer2Contexts = EmptyList();
    layer3Contexts = EmptyList();
    layer4Contexts = EmptyList();
    layer5Contexts = EmptyList();
    layer6Contexts = EmptyList();
    layer7Contexts = EmptyList();
    layer8Contexts = EmptyList();
    layer = 0;
    OnUpdateContext.Invoke();
}

void GameContextSystem::SetContext(IGameContext* context, INDEX slot)
{
    GameContextSystem* system = Require("SetContext");
    if (!system) return;
    system->Initialize();
    if (context) system->SetInTopLayer(context, slot);
}

void GameContextSystem::SetInTopLayer(IGameContext* context, INDEX slot)
{
    ContextList* list = GetContextList(layer);
    const auto index = static_cast<std::size_t>(slot);
    if (!list || index >= list->size()) return;
    // The old context is disabled while it still occupies the slot; setting the same context again
    // therefore gives it Disable and then Enable.
    if (IGameContext* previous = AsContext((*list)[index])) previous->Disable(slot);
    // Re-read: the disable hook may have called back into the system.
    list = GetContextList(layer);
    if (!list || index >= list->size()) return;
    (*list)[index] = context->GetScriptableObject();
    // Listeners are told before Enable runs, so they find the context in its slot while its enable
    // hook is still to come.
    OnUpdateContext.Invoke();
    context->Enable(slot);
}

void GameContextSystem::SetFirstLayerContext(IGameContext* context, INDEX slot)
{
    GameContextSystem* system = Require("SetFirstLayerContext");
    if (!system) return;
    system->Initialize();
    if (!context) return;
    if (system->layer == 0) {
        system->SetInTopLayer(context, slot);
        return;
    }
    // The bottom layer was disabled when the layer above it was pushed; the context is
    // enabled when the bottom layer is uncovered.
    ContextList* list = system->GetContextList(0);
    const auto index = static_cast<std::size_t>(slot);
    // Replaces the slot quietly, with no hook and no event. With layer at 2, the new context waits
    // in the bottom list until pops bring layer back to 0.
    if (list && index < list->size()) (*list)[index] = context->GetScriptableObject();
}

bool GameContextSystem::PushLayer()
{
    if (layer >= kTopLayer) {
        Error("cannot push a layer above layer " + std::to_string(kTopLayer));
        return false;
    }
    // Must come before the increment, since the walk uses layer to find the contexts to disable. A
    // push from 7 reaches 8; the next one is refused above.
    DisableCurrentContexts(false);
    ++layer;
    return true;
}

void GameContextSystem::AddEmptyLayer(bool raiseUpdate)
{
    GameContextSystem* system = RequireInitialized("AddEmptyLayer");
    if (system && system->PushLayer() && raiseUpdate) OnUpdateContext.Invoke();
}

void GameContextSystem::AddLayer(IGameContext* context, INDEX slot)
{
    GameContextSystem* system = RequireInitialized("AddLayer");
    // PushLayer has already raised layer, so SetContext writes into the new top: from layer 0 the
    // context lands in layer1Contexts and is then enabled.
    if (system && system->PushLayer()) SetContext(context, slot);
}

void GameContextSystem::AddTemporaryLayer()
{
    GameContextSystem* system = RequireInitialized("AddTemporaryLayer");
    if (system && system->PushLayer()) SetContext(GameContextTemporary::Instance(), INDEX::MAIN);
}

void GameContextSystem::RemoveLayer(IGameContext* context, bool resetContexts)
{
    GameContextSystem* system = RequireInitialized("RemoveLayer");
    if (!system) return;
    ContextList* top = system->GetContextList(system->layer);
    // A given context must be in the top layer, otherwise nothing happens and nothing is logged;
    // null skips the test and pops whatever is on top.
    if (context && (!top || !Contains(*top, context->GetScriptableObject()))) return;
    if (system->layer <= 0) {
        Error("cannot pop the bottom layer");
        return;
    }
    // layer must still name the old top for this walk and for the clearing below; the decrement
    // then makes the final enable reach the uncovered layer.
    DisableCurrentContexts(true);
    // Without the reset the popped list keeps its contexts, and the next push to that layer finds
    // them in their slots.
    if (resetContexts) {
        if (ContextList* list = system->GetContextList(system->layer)) *list = EmptyList();
    }
    --system->layer;
    OnUpdateContext.Invoke();
    EnableCurrentContexts();
}

void GameContextSystem::RemoveTemporaryLayer() { RemoveLayer(GameContextTemporary::Instance(), true); }

bool GameContextSystem::TemporaryBeneathTop()
{
    // Popping layer 1 does not count, even with GameContextTemporary in the bottom layer; the
    // first case is layer 2 above a temporary layer 1.
    if (layer < 2) return false;
    const ContextList* beneath = GetContextList(layer - 1);
    return beneath && Contains(*beneath, GameContextTemporary::Instance());
}

void GameContextSystem::DisableCurrentContexts(bool removeLayer)
{
    GameContextSystem* system = Require("DisableCurrentContexts");
    if (!system) return;
    // Worked out once before the hooks run, as a hook could change the layers. Popping layer 2
    // over a temporary layer 1 gives RemoveLayer without Disable; a pop over an ordinary layer
    // gives Disable, then RemoveLayer; a push gives Disable alone.
    const bool onlyRemove = removeLayer && system->TemporaryBeneathTop();
    // A copy: hooks may call back into the system.
    const ContextList* top = system->GetContextList(system->layer);
    if (!top) return;
    const ContextList slots = *top;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        IGameContext* context = AsContext(slots[slot]);
        if (!context) continue;
        if (!onlyRemove) context->Disable(static_cast<INDEX>(slot));
        if (removeLayer) context->RemoveLayer();
    }
}

void GameContextSystem::EnableCurrentContexts()
{
    GameContextSystem* system = Require("EnableCurrentContexts");
    if (!system) return;
    const ContextList* top = system->GetContextList(system->layer);
    if (!top) return;
    const ContextList slots = *top;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (IGameContext* context = AsContext(slots[slot])) context->Enable(static_cast<INDEX>(slot));
    }
}

bool GameContextSystem::HasContext(const Engine::ContentAsset* asset, int layerNumber)
{
    // Tests the pointer directly instead of through Require, so asking while no system is set logs
    // nothing.
    if (!instance) return false;
    const ContextList* list = instance->GetContextList(layerNumber);
    return list && Contains(*list, asset);
}

bool GameContextSystem::HasContext(IGameContext* context, int layerNumber)
{
    return context && HasContext(context->GetScriptableObject(), layerNumber);
}

// All assets must sit in the same layer; an empty vector gives true, even with no current system.
bool GameContextSystem::HasContexts(const std::vector<Engine::ContentAsset*>& assets, int layerNumber)
{
    for (const Engine::ContentAsset* asset : assets) {
        if (!HasContext(asset, layerNumber)) return false;
    }
    return true;
}

std::uint32_t GameContextSystem::DebugHashCode() const { return AssetDebugText::HashCode(this); }

std::string GameContextSystem::GetLogStringContexts()
{
    std::string text = "Context instance: " + AssetDebugText::Display(instance) + "\n";
    if (!instance) return text;
    text += "Context available: " + std::to_string(instance->availableContexts.size()) + " assets\n";
    for (const auto& asset : instance->availableContexts) {
        text += std::to_string(AssetDebugText::HashCode(asset.get())) + " : " + AssetDebugText::Display(asset.get()) +
                "\n";
    }
    text += "\nContext initialized: " + std::string(instance->initialized ? "True" : "False") + "\n";
    text += "Context current layer: " + std::to_string(instance->layer) + "\n";
    for (int number = 0; number < kLayerCount; ++number) {
        text += number == 0 ? "\nContexts: \n" : "\nLayer " + std::to_string(number) + ": \n";
        const ContextList* list = instance->GetContextList(number);
        if (!list) continue;
        for (std::size_t slot = 0; slot < list->size() && slot < kSlotCount; ++slot) {
            const Engine::ContentAsset* asset = (*list)[slot];
            // Null slots get no line, so a layer can show its heading alone.
            if (!asset) continue;
            text += std::string(GameContextIndexName(static_cast<INDEX>(slot))) + ": " +
                    std::to_string(AssetDebugText::HashCode(asset)) + " " + AssetDebugText::Display(asset) + "\n";
        }
    }
    return text + "\n";
}

} // namespace Brasswick::GameSystems::Contexts
