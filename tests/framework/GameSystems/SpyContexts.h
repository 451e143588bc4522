/*
 * Supplies spy contexts and behaviours that write the hooks they receive to one process-wide list,
 * and a fixture that wires them into a context system. On construction the fixture empties the
 * list, fills the system with its spies and registers it; on destruction it unregisters them
 * again. Tests drive the system and compare the recorded text, which carries the layer number so
 * that order relative to layer changes shows too.
 */
#pragma once

#include "framework/GameSystems/Contexts/GameContext.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::GameSystems::Contexts::Testing {

// Every call a spy context or behaviour receives, as "<label>.<call>(<slot>)@<layer>", the
// layer being the system's counter at the moment of the call.
inline std::vector<std::string>& Calls()
{
    // One list shared by every includer of this header, since the function is inline; the fixture
    // clears it on both sides of a test.
    static std::vector<std::string> calls;
    return calls;
}

// With the counter at 2 this gives @2; without an installed system it gives @-.
inline std::string At()
{
    GameContextSystem* system = GameContextSystem::Instance();
    return "@" + (system ? std::to_string(system->layer) : std::string("-"));
}

inline std::string SlotText(GameContextIndex slot) { return std::string("(") + GameContextIndexName(slot) + ")"; }

class SpyBehaviour : public GameContextBehaviour {
public:
    explicit SpyBehaviour(std::string label) : label(std::move(label)) {}
    void Enable(GameContextIndex slot) override { Calls().push_back(label + ".Enable" + SlotText(slot) + At()); }
    void Disable(GameContextIndex slot) override { Calls().push_back(label + ".Disable" + SlotText(slot) + At()); }
    void RemoveLayer() override { Calls().push_back(label + ".RemoveLayer" + At()); }

private:
    std::string label;
};

// A context that records its hooks; Base is GameContext<Self>, GameContextNone or
// GameContextTemporary.
template <class Base>
class Spy : public Base {
public:
    std::string label = "?";
    std::vector<std::string> behaviourLabels;
    int setups = 0;

    // The view points into label, so it lasts until label is changed or the spy is destroyed.
    std::string_view TypeName() const override { return label; }
    void RemoveLayer() override
    {
        // The base runs first, so anything it records precedes this entry, and At reads the
        // counter as the base left it.
        Base::RemoveLayer();
        Calls().push_back(label + ".RemoveLayer" + At());
    }

protected:
    void OnEnable(GameContextIndex slot) override { Calls().push_back(label + ".Enable" + SlotText(slot) + At()); }
    void OnDisable(GameContextIndex slot) override { Calls().push_back(label + ".Disable" + SlotText(slot) + At()); }
    std::vector<std::shared_ptr<GameContextBehaviour>> SetupBehaviours() override
    {
        ++setups;
        std::vector<std::shared_ptr<GameContextBehaviour>> made;
        // Labels are read at this moment; a test that wants behaviours fills behaviourLabels
        // before the setup happens.
        for (const std::string& behaviour : behaviourLabels) made.push_back(std::make_shared<SpyBehaviour>(behaviour));
        return made;
    }
};

// Each spy is a class of its own, because the base takes the class as its template argument.
class SpyA : public Spy<GameContext<SpyA>> {};
class SpyB : public Spy<GameContext<SpyB>> {};
class SpyC : public Spy<GameContext<SpyC>> {};
class SpyD : public Spy<GameContext<SpyD>> {};
class SpyX : public Spy<GameContext<SpyX>> {};
class SpyY : public Spy<GameContext<SpyY>> {};
class SpyNone : public Spy<GameContextNone> {};
class SpyTemporary : public Spy<GameContextTemporary> {};

// A context system over the spies, set up (not initialised) for each test and torn down
// after, so no instance leaks from one test into the next.
class ContextSystemFixture {
public:
    std::shared_ptr<GameContextSystem> system = std::make_shared<GameContextSystem>();
    std::shared_ptr<SpyA> a = Make<SpyA>("A");
    std::shared_ptr<SpyB> b = Make<SpyB>("B");
    std::shared_ptr<SpyC> c = Make<SpyC>("C");
    std::shared_ptr<SpyD> d = Make<SpyD>("D");
    std::shared_ptr<SpyX> x = Make<SpyX>("X");
    std::shared_ptr<SpyY> y = Make<SpyY>("Y");
    std::shared_ptr<SpyNone> none = Make<SpyNone>("None");
    std::shared_ptr<SpyTemporary> temporary = Make<SpyTemporary>("Temp");
    int updates = 0;

    ContextSystemFixture()
    {
        Calls().clear();
        system->name = "System";
        system->availableContexts = {a, b, c, d, x, y, none, temporary};
        system->SetupInstance();
        // The callback holds this, so it has to be cleared in the destructor and the fixture
        // cannot be copied.
        GameContextSystem::OnUpdateContext.Add([this] { ++updates; });
    }
    ~ContextSystemFixture()
    {
        GameContextSystem::OnUpdateContext.Clear();
        for (const auto& asset : system->availableContexts) {
            if (auto* context = dynamic_cast<IGameContext*>(asset.get())) context->SetInstance(nullptr);
        }
        GameContextSystem::SetInstance(nullptr);
        Calls().clear();
    }
    ContextSystemFixture(const ContextSystemFixture&) = delete;
    ContextSystemFixture& operator=(const ContextSystemFixture&) = delete;

    template <class T>
    static std::shared_ptr<T> Make(const std::string& label)
    {
        auto made = std::make_shared<T>();
        made->label = label;
        // name feeds Slots and label feeds the call record; equal values let a test use one text
        // for both.
        made->name = label;
        return made;
    }

    // The labels in a layer's slots ("-" for a slot holding nothing).
    std::vector<std::string> Slots(int layerNumber)
    {
        std::vector<std::string> labels;
        // A layer without a list gives an empty result, unlike a layer with empty slots, which
        // gives one dash per slot.
        auto* list = system->GetContextList(layerNumber);
        if (!list) return labels;
        for (auto* asset : *list) labels.push_back(asset ? asset->name : "-");
        return labels;
    }
};

} // namespace Brasswick::GameSystems::Contexts::Testing
