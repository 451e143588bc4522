/*
 * Runs routines as a stack on which only the top one advances. StartRoutine and Update both go
 * through Run, which loops the driver; Execute advances one routine and answers with the driver to
 * carry on in this frame, or null to stop. A routine yielded by another is pushed above it, so the
 * parent resumes only once the child is popped. Separately, AddStackTrace keeps a ring of recent
 * yields, which Debug prints when a run fails.
 */
#include "blackbox/BlackboxRoutine.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/RoutineExecuteLast.h"
#include "platform/core/Log.h"
#include "platform/routines/IRoutine.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"

#include <exception>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Blackbox {

using Brasswick::Engine::IRoutine;
using Brasswick::Engine::Log;
using Brasswick::Engine::Routine;
using Brasswick::Engine::WaitObject;
using Brasswick::Engine::YieldValue;

namespace {

// The qualified name a trace entry is made from: a coroutine's function, or the class of any
// other routine, without return type, parameters or template arguments.
std::string QualifiedRoutineName(const IRoutine& routine)
{
    // Coroutines share the class Routine, so the function name is what tells them apart; without
    // one the dynamic class is used.
    const auto* coroutine = dynamic_cast<const Routine*>(&routine);
    std::string name = coroutine && coroutine->FunctionName() ? std::string(coroutine->FunctionName())
                                                              : BlackboxText::QualifiedName(typeid(routine));
    // Anonymous namespaces, as the demangler and the compiler spell them.
    for (std::string_view anonymous : {std::string_view("(anonymous namespace)::"), std::string_view("{anonymous}::")}) {
        // Must come before the cut at '(': the first spelling starts with that character, so the
        // whole name after it would be lost.
        for (std::size_t at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous)) {
            name.erase(at, anonymous.size());
        }
    }
    const std::size_t parameters = name.find('(');
    if (parameters != std::string::npos) {
        name.erase(parameters);
    }
    // Template arguments go before the split at the last space, since they may hold spaces or "::"
    // themselves. "std::shared_ptr<X> A::Run" becomes "std::shared_ptr A::Run", then "A::Run".
    std::string bare;
    int depth = 0;
    for (char c : name) {
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            // Held at zero, as a negative depth would drop the rest of the name.
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0) {
            bare += c;
        }
    }
    const std::size_t space = bare.rfind(' ');
    return space == std::string::npos ? bare : bare.substr(space + 1);
}

} // namespace

// One driver serves every run; Execute and Add hand out its raw pointer while this object keeps
// ownership.
BlackboxRoutine::BlackboxRoutine() : cacheExecuteLast(std::make_unique<RoutineExecuteLast>(*this)) {}

BlackboxRoutine::~BlackboxRoutine()
{
    // Empties the stack while the driver and the trace still exist, since members declared after
    // the stack are destroyed before it.
    Destroy();
}

void BlackboxRoutine::StartRoutine(std::shared_ptr<IRoutine> routine)
{
    if (!routine) {
        Log::Warning("[BlackboxRoutine] a null routine was started; ignored");
        return;
    }
    Add(std::move(routine));
    Run();
}

void BlackboxRoutine::Update()
{
    if (routines.empty()) {
        return;
    }
    Run();
}

void BlackboxRoutine::Run()
{
    // Errors end here and do not reach the caller of StartRoutine or Update.
    try {
        Loop(*cacheExecuteLast);
    } catch (const std::exception& error) {
        Log::Exception(error.what(), Debug());
    } catch (...) {
        Log::Exception("unknown exception", Debug());
    }
}

void BlackboxRoutine::Destroy()
{
    // Freed outside the container: a dying routine may touch the stack. The routine being
    // advanced, if any, is held by its advancing call and dies when that call returns.
    std::vector<std::shared_ptr<IRoutine>> dead;
    dead.swap(routines);
    dead.clear();
}

// If A yields B, B is pushed and the driver returned, so B starts in the same frame. When B ends
// it is popped and the driver returned again, so A continues without losing a frame.
IRoutine* BlackboxRoutine::Execute(const std::shared_ptr<IRoutine>& routine)
{
    if (!routine) {
        RemoveLast();
        return cacheExecuteLast.get();
    }
    if (auto* wait = dynamic_cast<WaitObject*>(routine.get())) {
        // A wait is tested again on later frames while already on top; pushing it each time would
        // leave copies that the single RemoveLast below could not clear.
        if (routines.empty() || routines.back() != routine) {
            routines.push_back(routine);
        }
        if (wait->KeepWaiting()) {
            return nullptr;
        }
    } else if (routine->MoveNext()) {
        const YieldValue& value = routine->Current();
        if (value.IsRoutine()) {
            return Add(value.AsRoutine());
        }
        return nullptr;
    }
    // Whatever is last now: a routine that rebuilt the stack while it ran removes the top of
    // the new stack, not itself.
    RemoveLast();
    return cacheExecuteLast.get();
}

IRoutine* BlackboxRoutine::Add(std::shared_ptr<IRoutine> routine)
{
    routines.push_back(std::move(routine));
    return cacheExecuteLast.get();
}

void BlackboxRoutine::RemoveLast()
{
    if (routines.empty()) {
        return;
    }
    // Moved out first, so the routine is destroyed on return, after the stack has already shrunk.
    const std::shared_ptr<IRoutine> last = std::move(routines.back());
    routines.pop_back();
}

void BlackboxRoutine::Loop(IRoutine& routine)
{
    while (routine.MoveNext()) {
        const YieldValue& value = routine.Current();
        if (value.IsRoutine()) {
            // Holds its own reference, so the nested routine lives until its loop ends.
            const std::shared_ptr<IRoutine> next = value.AsRoutine();
            Loop(*next);
        }
    }
}

std::string BlackboxRoutine::Debug() const
{
    std::string text = "Begin log stacktrace\n";
    // Prints newest first. With the index at 3, slots 2 to 0 come before the separator and 199 to
    // 3 after it; at 0 the newest is slot 199 and one pass covers all.
    const int newest = stacktraceIndex == 0 ? STACKTRACE_SIZE - 1 : stacktraceIndex - 1;
    for (int slot = newest; slot >= 0; --slot) {
        if (!stacktrace[slot].empty()) {
            text += stacktrace[slot];
            text += "\n";
        }
    }
    text += "----\n";
    if (stacktraceIndex != 0) {
        for (int slot = STACKTRACE_SIZE - 1; slot >= stacktraceIndex; --slot) {
            if (!stacktrace[slot].empty()) {
                text += stacktrace[slot];
                text += "\n";
            }
        }
    }
    text += "End log stacktrace";
    return text;
}

void BlackboxRoutine::AddStackTrace(const IRoutine* routine)
{
    if (!routine) {
        return;
    }
    const YieldValue& value = routine->Current();
    if (value.IsNothing()) {
        return;
    }
    if (!value.IsRoutine()) {
        const char* kind = value.GetKind() == YieldValue::Kind::Integer ? "Integer"
            : value.GetKind() == YieldValue::Kind::Number             ? "Number"
                                                                      : "Text";
        stacktrace[stacktraceIndex] = value.ToString() + " " + kind;
        stacktraceIndex = (stacktraceIndex + 1) % STACKTRACE_SIZE;
        return;
    }
    const IRoutine& yielded = *value.AsRoutine();
    // "A::B::Name": the class (or coroutine function) is Name, nested in B.
    const std::string qualified = QualifiedRoutineName(yielded);
    std::string_view name(qualified);
    std::string_view enclosing;
    const std::size_t last = name.rfind("::");
    if (last != std::string_view::npos) {
        enclosing = name.substr(0, last);
        name = name.substr(last + 2);
        const std::size_t previous = enclosing.rfind("::");
        if (previous != std::string_view::npos) {
            enclosing = enclosing.substr(previous + 2);
        }
    }
    // Leaves the driver and the manager's own dispatch coroutines, such as
    // BlackboxManager::Execute, from taking up slots in the ring.
    if (name == "RoutineExecuteLast" || enclosing == "BlackboxManager" || enclosing == "Task") {
        return;
    }
    std::string entry = yielded.DebugText() + " ";
    if (!enclosing.empty()) {
        entry += std::string(enclosing) + ".";
    }
    entry += std::string(name);
    stacktrace[stacktraceIndex] = std::move(entry);
    stacktraceIndex = (stacktraceIndex + 1) % STACKTRACE_SIZE;
}

} // namespace Cindral::Dungeon::Blackbox
