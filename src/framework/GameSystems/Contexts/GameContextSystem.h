#pragma once

#include "framework/Delegates/Event.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "platform/content/ContentAsset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Brasswick::GameSystems::Contexts {

// The stack of context layers: nine layers (0 to 8) of four slots; only the contexts of the
// top layer are enabled. One system asset is current (Instance); the static operations act on
// it. Every failure is reported in the log and changes nothing:
//  - any operation while no system is set up;
//  - a push, a pop or a disabling reset before Initialize;
//  - a push while layer 8 is the top, or a pop of layer 0 (the stack never leaves 0..8).
// Presence tests answer false in those states.
class GameContextSystem : public Engine::ContentAsset {
public:
    using INDEX = GameContextIndex;
    using ContextList = std::vector<Engine::ContentAsset*>;
    static constexpr int kSlotCount = 4;
    static constexpr int kTopLayer = 8;

    // Authored: every context asset the program uses (GameContextNone and
    // GameContextTemporary among them). Shared content; the system never owns a context.
    std::vector<std::shared_ptr<Engine::ContentAsset>> availableContexts;
    // The slot lists of layers 0 to 8; absent until the first reset.
    std::optional<ContextList> contexts;
    std::optional<ContextList> layer1Contexts;
    std::optional<ContextList> layer2Contexts;
    std::optional<ContextList> layer3Contexts;
    std::optional<ContextList> layer4Contexts;
    std::optional<ContextList> layer5Contexts;
    std::optional<ContextList> layer6Contexts;
    std::optional<ContextList> layer7Contexts;
    std::optional<ContextList> layer8Contexts;
    int layer = 0;
    bool initialized = false;

    // Raised after the layers change.
    static inline Delegates::Event<> OnUpdateContext;

    // The current system that goes with its registry leaves no pointer behind.
    ~GameContextSystem() override
    {
        if (instance == this) instance = nullptr;
    }

    std::string_view TypeName() const override { return "GameContextSystem"; }
    void Serialize(Engine::Archive& archive) override;

    static GameContextSystem* Instance() { return instance; }
    // Null clears the current system (a configuration scene going away, tests).
    static void SetInstance(GameContextSystem* system) { instance = system; }
    void SetupInstance() { instance = this; }

    static void Load();
    void Initialize();
    static void ResetContexts(bool disable);
    static void SetContext(IGameContext* context, INDEX slot);
    static void SetFirstLayerContext(IGameContext* context, INDEX slot);
    static void AddEmptyLayer(bool raiseUpdate);
    static void AddLayer(IGameContext* context, INDEX slot);
    static void AddTemporaryLayer();
    static void RemoveLayer(IGameContext* context, bool resetContexts);
    static void RemoveTemporaryLayer();
    static bool HasContext(const Engine::ContentAsset* asset, int layerNumber = -1);
    static bool HasContext(IGameContext* context, int layerNumber = -1);
    // A context type's Instance() is both an asset and a context; this picks the context form.
    template <class T>
        requires std::is_base_of_v<IGameContext, T> && std::is_base_of_v<Engine::ContentAsset, T>
    static bool HasContext(T* context, int layerNumber = -1)
    {
        return HasContext(static_cast<IGameContext*>(context), layerNumber);
    }
    static bool HasContexts(const std::vector<Engine::ContentAsset*>& assets, int layerNumber = -1);
    // Layers 1 to 8 address their own lists, every other number the bottom one; -1 is the
    // top layer. Null while that list does not exist.
    ContextList* GetContextList(int layerNumber);
    static void DisableCurrentContexts(bool removeLayer);
    static void EnableCurrentContexts();
    static std::string GetLogStringContexts();

    std::uint32_t DebugHashCode() const;
    void EditorUpdateContext(IGameContext* context, INDEX slot) { SetContext(context, slot); }
    void EditorUpdateLayer(int value) { layer = value; }

private:
    static inline GameContextSystem* instance = nullptr;

    // The current system, or null with an error naming the operation.
    static GameContextSystem* Require(const char* operation);
    static GameContextSystem* RequireInitialized(const char* operation);
    // Steps of the push and the pop; false (with an error) when refused.
    bool PushLayer();
    void SetInTopLayer(IGameContext* context, INDEX slot);
    void Reset(bool disable);
    bool TemporaryBeneathTop();
};

} // namespace Brasswick::GameSystems::Contexts
