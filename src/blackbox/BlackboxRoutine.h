#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class IRoutine;
}

namespace Cindral::Dungeon::Blackbox {

class RoutineExecuteLast;

// The one stack all mission logic runs on. A routine that yields another routine waits until
// that one has run to its end; the stack runs as far as it can within a frame and stops only
// when its top waits (a plain yield: next frame; a wait object: while its test holds).
class BlackboxRoutine {
public:
    static constexpr int STACKTRACE_SIZE = 200;

    BlackboxRoutine();
    ~BlackboxRoutine();
    BlackboxRoutine(const BlackboxRoutine&) = delete;
    BlackboxRoutine& operator=(const BlackboxRoutine&) = delete;

    // Pushes the routine and runs the stack at once. A null routine is ignored with a warning.
    void StartRoutine(std::shared_ptr<Brasswick::Engine::IRoutine> routine);
    // Once per frame.
    void Update();
    // Empties the stack; nothing else is reset.
    void Destroy();
    // Executes the routine (the top of the stack) once: returns the driver to go on, or null
    // to stop for this frame.
    Brasswick::Engine::IRoutine* Execute(const std::shared_ptr<Brasswick::Engine::IRoutine>& routine);
    std::string Debug() const;
    void AddStackTrace(const Brasswick::Engine::IRoutine* routine);
    void ClearStacktrace() {}

    // The stack, its top last.
    const std::vector<std::shared_ptr<Brasswick::Engine::IRoutine>>& GetRoutines() const { return routines; }

private:
    Brasswick::Engine::IRoutine* Add(std::shared_ptr<Brasswick::Engine::IRoutine> routine);
    void RemoveLast();
    static void Loop(Brasswick::Engine::IRoutine& routine);
    // Loops the driver; an error ends the run and is logged with the trace.
    void Run();

    std::vector<std::shared_ptr<Brasswick::Engine::IRoutine>> routines;
    std::unique_ptr<RoutineExecuteLast> cacheExecuteLast;
    std::array<std::string, STACKTRACE_SIZE> stacktrace;
    int stacktraceIndex = 0;
};

} // namespace Cindral::Dungeon::Blackbox
