/*
 * Times one input tick from the frame listener down to the handlers. BenchTickable stands in for
 * the frame loop and calls the listener it was given; BenchProvider raises the codes; the
 * interpreters of four contexts turn them into events, and the handlers count their calls in one
 * shared total. The manager must be initialized before contexts are set and handlers attached, and
 * it is destroyed before the local objects it was given go away.
 */
#include "framework/Delegates/Delegate.h"
#include "framework/input/IInputTickable.h"
#include "framework/input/InputClass.h"
#include "framework/input/InputConfig.h"
#include "framework/input/InputContext.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputEnum.h"
#include "framework/input/InputEvent.h"
#include "framework/input/InputInterpreter.h"
#include "framework/input/InputInterpreterUpdate.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "platform/core/Time.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

// One mission input frame: the provider raises the three framing codes and 40 device codes;
// 30 interpreters across the four slots hear every one of them and dispatch their event to 10
// handlers each; one update interpreter carries 20 intervals.

using namespace Brasswick::Input;
using RAW = InputEnum::RAW;

namespace {

constexpr int kDeviceCodes = 40;
constexpr int kHandlersPerInterpreter = 10;
constexpr int kIntervals = 20;

long long handled = 0;  // reset by each run

struct Handler {
    void Heard() { ++handled; }
    // Only positive values count. The provider sends 1.0 for its range codes, so each such call
    // adds one.
    void HeardValue(float value) { handled += value > 0.0f ? 1 : 0; }
};

// Every device code reaches its event: the heaviest reading an interpreter can make.
template <int N>
class BenchInterpreter final : public InputInterpreter {
public:
    InputEvent<> OnAction;
    InputEvent<float> OnRange;

    void CleanEvents() override
    {
        OnAction.Clean();
        OnRange.Clean();
    }
    void SetupBindings() override
    {
        for (int code = 0; code < kDeviceCodes; ++code) {
            const auto raw = static_cast<RAW>(code);
            // Codes 0, 4, 8 up to 36 are ranges, ten in all, and the other thirty are actions. The
            // provider splits the codes by the same test; if the two differ, a code is raised in a
            // form that has no callback here.
            if (code % 4 == 0) {
                AddRangeCallback(raw, [this](float value) { OnRange.Dispatch(value); });
            } else {
                AddActionCallback(raw, [this] { OnAction.Dispatch(); });
            }
        }
    }
    std::vector<InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

template <int First, int Count, bool WithUpdate>
class BenchContext final : public InputContext {
protected:
    void SetupInterpreters() override
    {
        // The sequence counts from 0 and First shifts it, so BenchContext<12, 8> adds interpreters
        // 12 to 19. The number makes each interpreter a type of its own, by which a context can
        // look it up.
        Add(std::make_integer_sequence<int, Count>());
        if constexpr (WithUpdate) AddInterpreter<InputInterpreterUpdate>();
    }

private:
    template <int... I>
    void Add(std::integer_sequence<int, I...>)
    {
        (AddInterpreter<BenchInterpreter<First + I>>(), ...);
    }
};

// 12 + 8 + 6 + 3 interpreters and the update interpreter: 30 in all.
using Main = BenchContext<0, 12, false>;
using Camera = BenchContext<12, 8, false>;
using Empty = BenchContext<20, 6, false>;
using Always = BenchContext<26, 3, true>;

class BenchConfig final : public InputConfig {
public:
    // Setup is called from this constructor and not from a base one, because virtual calls reach
    // the overrides below only once this class is being constructed.
    BenchConfig() { Setup(); }

protected:
    void SetupContexts() override
    {
        AddContext<InputContextNone>();
        AddContext<Main>();
        AddContext<Camera>();
        AddContext<Empty>();
    }
    InputClass SetupContextAll() override
    {
        // This context is returned as the one for all, so the benchmark sets no slot for it.
        AddContext<Always>();
        return InputClass::Of<Always>();
    }
};

class BenchProvider final : public InputProvider {
public:
    void Init() override {}
    void ProvideInput() override
    {
        TriggerInputAction(RAW::BEFORE_UPDATE, false);
        TriggerInputAction(RAW::UPDATE, false);
        for (int code = 0; code < kDeviceCodes; ++code) {
            if (code % 4 == 0) {
                TriggerInputRange(static_cast<RAW>(code), 1.0f, false);
            } else {
                TriggerInputAction(static_cast<RAW>(code), false);
            }
        }
        TriggerInputAction(RAW::AFTER_UPDATE, false);
    }
};

class BenchTickable final : public IInputTickable {
public:
    int AddOnUpdate(UpdateListener value) override
    {
        // One listener is held at a time: another call replaces it, and removal clears it whatever
        // number is passed.
        listener = std::move(value);
        return 1;
    }
    void RemoveOnUpdate(int) override { listener = nullptr; }
    void Frame(float delta) const
    {
        if (listener) listener(delta);
    }

private:
    UpdateListener listener;
};

template <int... I>
void ListenAll(InputContext* context, Handler& handler, std::integer_sequence<int, I...>)
{
    const auto listen = [&](auto* interpreter) {
        // Each context is asked for all 29 types and gives null for those it does not hold, so an
        // interpreter gets its handlers only from the context that owns it.
        if (!interpreter) return;
        for (int i = 0; i < kHandlersPerInterpreter; ++i) {
            interpreter->OnAction.Listen({&handler, &Handler::Heard});
            interpreter->OnRange.Listen({&handler, &Handler::HeardValue});
        }
    };
    (listen(context->Has<BenchInterpreter<I>>() ? context->Get<BenchInterpreter<I>>() : nullptr), ...);
}

void BM_MissionInputFrame(benchmark::State& state)
{
    handled = 0;
    BenchTickable tickable;
    InputManager::Initialize(&tickable, std::make_shared<BenchConfig>(), std::make_shared<BenchProvider>());
    InputManager::SetContext<Main>(0);
    InputManager::SetContext<Camera>(1);
    InputManager::SetContext<Empty>(2);
    Handler handler;
    for (InputContext* context : InputManager::GetAllContexts()) {
        // 12 + 8 + 6 + 3 = 29; the update interpreter has another type and gets its handlers
        // separately below.
        ListenAll(context, handler, std::make_integer_sequence<int, 29>());
    }
    auto* update = InputManager::Get<Always, InputInterpreterUpdate>();
    std::vector<std::unique_ptr<Handler>> intervalOwners;
    for (int i = 0; i < kIntervals; ++i) {
        intervalOwners.push_back(std::make_unique<Handler>());
        // The intervals run from 0.1 to 1.05 seconds in steps of 0.05, so they do not all fall due
        // together. Each has an owner on the heap, whose address stays put while the vector grows.
        update->AddInterval({intervalOwners.back().get(), &Handler::Heard}, 0.1f + 0.05f * static_cast<float>(i));
    }
    for (int i = 0; i < kHandlersPerInterpreter; ++i) update->OnUpdate.Listen({&handler, &Handler::Heard});

    double clock = 0.0;
    for (auto _ : state) {
        clock += 1.0 / 30.0;
        // The time is moved on before the tick, so code that reads Time during it sees the new
        // frame.
        Brasswick::Engine::Time::BeginFrame(1.0f / 30.0f, clock);
        tickable.Frame(1.0f / 30.0f);
    }
    benchmark::DoNotOptimize(handled);
    // An average over the run. The device codes alone account for 29 x 40 x 10 = 11,600 calls a
    // frame; interval calls vary from frame to frame.
    state.counters["handlers/frame"] =
        benchmark::Counter(static_cast<double>(handled) / static_cast<double>(state.iterations()));
    InputManager::Destroy();
    Brasswick::Engine::Time::Reset();
}
BENCHMARK(BM_MissionInputFrame)->Unit(benchmark::kMicrosecond);

} // namespace
