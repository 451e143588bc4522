/*
 * Keeps the game's current service and shields callers from its exceptions. Initialize, Update and
 * OnDestroy run through Guarded, which logs a failure and returns normally. Calls made on the
 * service obtained from Get are not guarded.
 */
#include "framework/Platform/Platform.h"

#include "framework/Platform/IPlatform.h"
#include "framework/Platform/UnknownPlatform.h"
#include "framework/Platform/UnknownPlatformConfig.h"
#include "platform/core/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace Brasswick::Platform {

namespace {

// Null until Initialize and again after ResetForTests; Initialize never leaves it null.
std::shared_ptr<IPlatform> current;

void LogFailure(std::string_view operation, const std::exception* problem)
{
    // A null problem marks something thrown that is not a std::exception, giving for example
    // "Platform: Update failed: unknown error".
    std::string message = "Platform: ";
    message += operation;
    message += " failed: ";
    message += problem ? problem->what() : "unknown error";
    Engine::Log::Exception(message);
}

// Runs one call on the service, logging and swallowing what it throws: a store service that
// fails must never stop the game.
template <typename Call>
void Guarded(std::string_view operation, Call&& call)
{
    try {
        call();
    } catch (const std::exception& problem) {
        LogFailure(operation, &problem);
    } catch (...) {
        LogFailure(operation, nullptr);
    }
}

} // namespace

void Platform::Initialize(std::shared_ptr<IPlatform> platform, std::shared_ptr<IPlatformConfig> config)
{
    // Stored before it is started, so a service whose Initialize throws is still the current one.
    current = platform;
    if (!current) {
        current = std::make_shared<UnknownPlatform>();
        // Replaces any configuration passed along with a null service, since the stub accepts only
        // its own kind.
        config = std::make_shared<UnknownPlatformConfig>();
    }
    Guarded("Initialize", [&] {
        current->Initialize(config);
        std::string message = "Platform: ";
        // Tests the argument, not current, so the stub's name is not logged. A start that throws
        // never gets here.
        if (platform) {
            message += platform->ToString();
        }
        Engine::Log::Info(message);
    });
}

void Platform::Update()
{
    if (current) {
        // Held here: the call may replace the current service.
        const std::shared_ptr<IPlatform> service = current;
        Guarded("Update", [&] { service->Update(); });
    }
}

void Platform::OnDestroy()
{
    if (current) {
        const std::shared_ptr<IPlatform> service = current;
        Guarded("OnDestroy", [&] { service->OnDestroy(); });
    }
}

std::shared_ptr<IPlatform> Platform::Get()
{
    if (current) {
        return current;
    }
    return std::make_shared<UnknownPlatform>();
}

void Platform::ResetForTests()
{
    // Drops the reference without calling OnDestroy.
    current.reset();
}

} // namespace Brasswick::Platform
