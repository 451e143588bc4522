/*
 * Builds event objects from stored JSON in two steps: a fixed table maps the "type" text to a
 * function that makes an empty event, and that event's own LoadFields then fills it. Content
 * errors inside an entry are logged and the loop moves on, while a value that is not a list at all
 * is reported to the caller. A new event class needs a default constructor and a row in the table
 * before stored lists can name it.
 */
#include "tools/AnimViewerEventReader.h"

#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "tools/AnimViewerEventDouble.h"
#include "tools/AnimViewerEventForgewrightInitialize.h"
#include "tools/AnimViewerEventForgewrightRefreshPoints.h"
#include "tools/AnimViewerEventHelmrikAssist.h"
#include "tools/AnimViewerEventJetpack.h"
#include "tools/AnimViewerEventJetpackIdle.h"
#include "tools/AnimViewerEventLoop.h"
#include "tools/AnimViewerEventRangeAttack.h"
#include "tools/AnimViewerEventRavagerLoadUnload.h"
#include "tools/AnimViewerEventReset.h"
#include "tools/AnimViewerEventSetFloatParameter.h"
#include "tools/AnimViewerEventSimple.h"
#include "tools/AnimViewerEventSimpleDeath.h"
#include "tools/AnimViewerEventSimpleReanimate.h"
#include "tools/AnimViewerEventSimpleWithFX.h"
#include "tools/AnimViewerEventSorvethBlinkShift.h"
#include "tools/AnimViewerEventUlmarothBrazimor.h"
#include "tools/AnimViewerEventWait.h"
#include "tools/AnimViewerForgewrightEquip.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Cindral::Tools {

namespace {

using Factory = std::shared_ptr<AnimViewerEvent> (*)();

// Each instantiation has the same signature, which lets the table hold plain function pointers.
// make_shared also gives the ownership that shared_from_this relies on in events such as
// AnimViewerEventJetpackIdle.
template <class T>
std::shared_ptr<AnimViewerEvent> Make()
{
    return std::make_shared<T>();
}

struct Kind {
    // Compared exactly, including case, with the stored "type".
    std::string_view name;
    Factory make;
};

// The names are part of the stored format: changing one makes existing entries of that kind
// unknown. They must also stay distinct, since the search stops at the first match.
constexpr Kind kKinds[] = {
    {"AnimViewerEventSimple", &Make<AnimViewerEventSimple>},
    {"AnimViewerEventDouble", &Make<AnimViewerEventDouble>},
    {"AnimViewerEventLoop", &Make<AnimViewerEventLoop>},
    {"AnimViewerEventWait", &Make<AnimViewerEventWait>},
    {"AnimViewerEventReset", &Make<AnimViewerEventReset>},
    {"AnimViewerEventSetFloatParameter", &Make<AnimViewerEventSetFloatParameter>},
    {"AnimViewerEventSimpleDeath", &Make<AnimViewerEventSimpleDeath>},
    {"AnimViewerEventSimpleReanimate", &Make<AnimViewerEventSimpleReanimate>},
    {"AnimViewerEventSimpleWithFX", &Make<AnimViewerEventSimpleWithFX>},
    {"AnimViewerEventRangeAttack", &Make<AnimViewerEventRangeAttack>},
    {"AnimViewerEventUlmarothBrazimor", &Make<AnimViewerEventUlmarothBrazimor>},
    {"AnimViewerEventJetpack", &Make<AnimViewerEventJetpack>},
    {"AnimViewerEventJetpackIdle", &Make<AnimViewerEventJetpackIdle>},
    {"AnimViewerEventRavagerLoadUnload", &Make<AnimViewerEventRavagerLoadUnload>},
    {"AnimViewerEventSorvethBlinkShift", &Make<AnimViewerEventSorvethBlinkShift>},
    {"AnimViewerEventHelmrikAssist", &Make<AnimViewerEventHelmrikAssist>},
    {"AnimViewerEventForgewrightInitialize", &Make<AnimViewerEventForgewrightInitialize>},
    {"AnimViewerEventForgewrightRefreshPoints", &Make<AnimViewerEventForgewrightRefreshPoints>},
    {"AnimViewerForgewrightEquip", &Make<AnimViewerForgewrightEquip>},
};

} // namespace

std::shared_ptr<AnimViewerEvent> AnimViewerEventReader::Create(std::string_view kind)
{
    for (const Kind& known : kKinds) {
        if (known.name == kind) return known.make();
    }
    return nullptr;
}

std::vector<std::shared_ptr<AnimViewerEvent>> AnimViewerEventReader::ReadList(const Brasswick::Engine::FieldReader& fields,
                                                                              std::string_view name)
{
    std::vector<std::shared_ptr<AnimViewerEvent>> events;
    // An absent field and an explicit null both count as an empty list, not as an error.
    if (!fields.Has(name)) return events;
    const nlohmann::json& list = fields.Json().at(std::string(name));
    if (list.is_null()) return events;
    // Outside the try block below, so this error is not turned into a skipped entry.
    if (!list.is_array()) fields.Fail(name, "expected a list of events");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // For the name "events" and index 2 this gives "events[2]", which is added to the reader's
        // context so that messages point at the exact entry.
        const std::string entry = std::string(name) + "[" + std::to_string(i) + "]";
        try {
            if (!list[i].is_object()) fields.Fail(entry, "expected an event object");
            const Brasswick::Engine::FieldReader reader(list[i], fields.Context() + ", " + entry);
            const std::string kind = reader.GetString("type", "");
            std::shared_ptr<AnimViewerEvent> event = Create(kind);
            if (!event) reader.Fail("type", "unknown event kind '" + kind + "'");
            event->LoadFields(reader);
            // Reached only when LoadFields has succeeded, so an event that failed halfway never
            // enters the list.
            events.push_back(std::move(event));
        } catch (const Brasswick::Engine::ContentError& error) {
            // If the second of three entries fails, the result holds two events, so positions in
            // it need not match the stored indexes. Exceptions of types other than ContentError
            // still end the whole read.
            Brasswick::Engine::Log::Error(std::string(error.what()) + "; the event is left out");
        }
    }
    return events;
}

} // namespace Cindral::Tools
