#include "framework/Log/Log.h"

#include "framework/Log/LogConfigDefault.h"
#include "platform/framework_support/EngineLogger.h"

#include <stdexcept>
#include <string>

namespace Brasswick::Log {

namespace {
std::shared_ptr<ILogConfig>& Current()
{
    static std::shared_ptr<ILogConfig> config = std::make_shared<LogConfigDefault>();
    return config;
}
} // namespace

void Log::Initialize(std::shared_ptr<ILogConfig> config)
{
    if (!config) throw std::invalid_argument("[Log] There is no config");
    Current() = std::move(config);
    Current()->GetLogger().SetLogEnabled(Current()->ActiveLog());
}

ILogConfig& Log::Config() { return *Current(); }

void Log::Write(Engine::LogType type, std::string_view tag, std::string_view message)
{
    ILogConfig& config = *Current();
    if (tag == LogTag::DEFAULT || config.GetAvailableTags().count(std::string(tag)) > 0) {
        config.GetLogger().Log(type, tag, message);
    }
}

} // namespace Brasswick::Log
