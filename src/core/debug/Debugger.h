#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Settings.h"

// The switchable debug log, with coloured lines for the servers' traffic. Safe from any thread.
namespace game::Debugger {

// On unless somebody turns it off.
std::atomic<bool>& IsShowDebug();

void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
// Documents an expectation; it never fails and never logs.
inline void Assert(bool, const std::string& = "") {}

// The servers' texts are cut as the log cuts whatever comes from outside. A null form is left out.
void LogRequestInfo(const std::string& action, const engine::Json& form);
void LogRequestRaw(const std::string& address, const std::string& json);
void LogResponseInfo(const std::string& typeName, const std::string& json);
void LogResponseRaw(const std::string& json);
void LogAnalyticsInfo(const std::string& action,
                      const std::vector<std::pair<std::string, std::string>>& parameters = {});

}  // namespace game::Debugger
