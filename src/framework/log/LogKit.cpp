#include "framework/log/LogKit.h"

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "framework/log/FileLogger.h"
#include "framework/utility/CommonUtil.h"
#include "framework/utility/ConstRef.h"

#include <optional>

namespace Orvane::Kit::LogKit {
namespace {

/// Exists between Initialize and Shutdown.
class OpenLog : public Engine::Tracked {
public:
    OpenLog() {
        Write(Utility::CommonUtil::VersionText(), "");
        _listener.emplace([this](const Engine::Log::Entry& entry) { Write(entry.message, entry.trace); });
    }
    ~OpenLog() override {
        _listener.reset();
        _fileLogger.OnDestroy();
    }

    void Write(std::string_view message, std::string_view trace) {
        _fileLogger.Write(Engine::Format("[{0:HH:mm:ss.fffd}]: {1}\n{2}", _clock.Calendar(), message, trace));
        // Told here, outside the logger, which may be inside the log already. The warning's own entry finds no file
        // either, and then there is nothing more to tell.
        if (const std::optional<std::string> problem = _fileLogger.TakeProblem())
            Engine::Log::Warning("The log is not kept: " + *problem);
    }

private:
    const Platform::Clock& _clock = Engine::Application::Current().Clock();
    FileLogger _fileLogger{kLogFileName, Utility::ConstRef::LogFilePath(), kSaveDays, _clock};
    std::optional<Engine::Log::Listener> _listener;
};

std::optional<OpenLog>& TheLog() {
    struct State {
        std::optional<OpenLog> log;
    };
    return Engine::Service<State>().log;
}

} // namespace

void Initialize() {
    if (TheLog())
        return;
    // The last step of a quit, so that what the scenes log as they go is kept too.
    Engine::Application::Current().finished.Connect(TheLog().emplace(), Shutdown);
}

void LogMessage(std::string_view condition, std::string_view stackTrace, Engine::Log::Level /*type*/) {
    if (auto& log = TheLog())
        log->Write(condition, stackTrace);
}

void Shutdown() {
    TheLog().reset();
}

} // namespace Orvane::Kit::LogKit
