#pragma once

#include "framework/input/IInputTickable.h"
#include "framework/input/InputClass.h"
#include "framework/input/InputConfig.h"
#include "framework/input/InputContext.h"
#include "framework/input/InputContextAll.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputEnum.h"
#include "framework/input/InputInterpreter.h"
#include "framework/input/InputInterpreterUpdate.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Brasswick::Input::Testing {

using RAW = InputEnum::RAW;

// Everything the spies, the tickable and the provider see, in order.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> notes;
    return notes;
}
inline void Note(std::string what) { Journal().push_back(std::move(what)); }

// The message of the std::invalid_argument the call throws.
template <class Call>
std::string ErrorOf(Call call)
{
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "<no error>";
}

// The clock the manager hangs on, kept in the mission's frame order: the timeline's tick,
// then OnUpdate with the frame's delta, then the routines.
class TestTickable : public IInputTickable {
public:
    int AddOnUpdate(UpdateListener listener) override
    {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void RemoveOnUpdate(int id) override
    {
        Note("tickable.RemoveOnUpdate");
        std::erase_if(listeners, [&](const auto& entry) { return entry.first == id; });
    }
    std::size_t ListenerCount() const { return listeners.size(); }

    // One frame of `delta` game seconds (at time scale 1).
    void Frame(float delta = 1.0f / 30.0f)
    {
        clock += delta;
        Engine::Time::BeginFrame(delta, clock);
        Note("timeline");
        const auto snapshot = listeners;
        for (const auto& [id, listener] : snapshot) listener(Engine::Time::DeltaTime());
        Note("routines");
    }

private:
    std::vector<std::pair<int, UpdateListener>> listeners;
    int lastId = 0;
    double clock = 0.0;
};

// Raises the framing codes around the device codes queued for the next frame, all with the
// frame's over-UI flag (ranges take it too).
class ScriptedProvider : public InputProvider {
public:
    struct Code {
        RAW raw;
        bool range = false;
        float value = 0.0f;
    };

    bool overUi = false;
    std::vector<Code> next;

    void Init() override { Note("provider.Init"); }
    void Destroy() override
    {
        Note("provider.Destroy");
        InputProvider::Destroy();
    }
    void ProvideInput() override
    {
        TriggerInputAction(RAW::BEFORE_UPDATE, overUi);
        TriggerInputAction(RAW::UPDATE, overUi);
        for (const Code& code : next) {
            if (code.range) {
                TriggerInputRange(code.raw, code.value, overUi);
            } else {
                TriggerInputAction(code.raw, overUi);
            }
        }
        next.clear();
        TriggerInputAction(RAW::AFTER_UPDATE, overUi);
    }
};

// Notes every code it hears as "<class>@<context>:<code>" (ranges add "=<value>") and its
// hooks as "<class>@<context>.<hook>".
class SpyInterpreter : public InputInterpreter {
public:
    std::string Who() const { return Class().Name() + "@" + (Context() ? Context()->Class().Name() : "-"); }

    void CleanEvents() override { Note(Who() + ".CleanEvents"); }
    void SetupBindings() override
    {
        for (int code = 0; code <= 79; ++code) {
            const auto raw = static_cast<RAW>(code);
            AddActionCallback(raw, [this, code] { Note(Who() + ":" + std::to_string(code)); });
            AddRangeCallback(raw, [this, code](float value) {
                Note(Who() + ":" + std::to_string(code) + "=" + std::to_string(static_cast<int>(value)));
            });
        }
    }
    std::vector<InputClass> GetDependencies() override { return {}; }
    void Reset() override { Note(Who() + ".Reset"); }
    void EnableDependencies() override { Note(Who() + ".EnableDependencies"); }
    void DisableDependencies() override { Note(Who() + ".DisableDependencies"); }
};

// The mouse; the grid and the cursor both read it; the skill reads both of them.
class SpyMouse final : public SpyInterpreter {};
class SpyGridNode final : public SpyInterpreter {
public:
    std::vector<InputClass> GetDependencies() override { return {InputClass::Of<SpyMouse>()}; }
};
class SpyCursor final : public SpyInterpreter {
public:
    std::vector<InputClass> GetDependencies() override { return {InputClass::Of<SpyMouse>()}; }
};
class SpySkill final : public SpyInterpreter {
public:
    std::vector<InputClass> GetDependencies() override
    {
        return {InputClass::Of<SpyGridNode>(), InputClass::Of<SpyCursor>()};
    }
};

class SpyContextCamera final : public InputContext {
protected:
    void SetupInterpreters() override { AddInterpreter<SpyMouse>(); }
};
class SpyContextExplore final : public InputContext {
protected:
    void SetupInterpreters() override { AddInterpreter<SpyGridNode>(); }
};
class SpyContextBattle final : public InputContext {
protected:
    void SetupInterpreters() override { AddInterpreter<SpySkill>(); }
};
// Hears the frames, also over the UI.
class SpyContextUpdate final : public InputContext {
protected:
    void SetupInterpreters() override { AddInterpreter<InputInterpreterUpdate>(); }
};
// Never registered.
class SpyContextUnregistered final : public InputContext {
protected:
    void SetupInterpreters() override {}
};

class TestInputConfig final : public InputConfig {
public:
    TestInputConfig() { Setup(); }

protected:
    void SetupContexts() override
    {
        AddContext<InputContextNone>();
        AddContext<SpyContextCamera>();
        AddContext<SpyContextExplore>();
        AddContext<SpyContextBattle>();
        AddContext<SpyContextUpdate>();
    }
    InputClass SetupContextAll() override
    {
        AddContext<InputContextAll>();
        return InputClass::Of<InputContextAll>();
    }
};

// A running manager over a test tickable, the test configuration and a scripted provider;
// the journal starts empty once it runs. The manager is destroyed afterwards.
class InputManagerFixture : public ::testing::Test {
protected:
    InputManagerFixture() { Journal().clear(); }
    ~InputManagerFixture() override
    {
        InputManager::Destroy();
        InputProvider::OnInputAction.Clean();
        InputProvider::OnInputRange.Clean();
        Engine::Time::Reset();
        Journal().clear();
    }

    void Start()
    {
        InputManager::Initialize(&tickable, config, provider);
        Journal().clear();
    }
    // The journal's notes that begin with `prefix`, in order.
    static std::vector<std::string> NotesOf(const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& note : Journal()) {
            if (note.rfind(prefix, 0) == 0) found.push_back(note);
        }
        return found;
    }

    TestTickable tickable;
    std::shared_ptr<TestInputConfig> config = std::make_shared<TestInputConfig>();
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
};

} // namespace Brasswick::Input::Testing
