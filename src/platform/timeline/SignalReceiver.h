#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PersistentCalls.h"

#include <map>
#include <string>

namespace Brasswick::Engine {

// Answers the signals of the PlayableDirector on its own object with authored calls, so a
// scene's timeline can call into the scene's components at its signal times:
//   {"type": "SignalReceiver", "fields": {"signals": {"WakeUp": [ <call>, … ], …}}}
// Each list is read as PersistentCalls (an unknown method or a target that names nothing fails
// the load naming the field); a signal with no list is not answered. Without a director on the
// object the load fails too.
class SignalReceiver : public Component {
public:
    void LoadFields(const FieldReader& fields) override;
    void CheckFieldPaths(const FieldReader& fields) const override;

    // Runs the calls authored for that signal; false when there are none.
    bool Receive(const std::string& signal);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, PersistentCalls, std::less<>> reactions;
    int listener = 0;
};

} // namespace Brasswick::Engine
