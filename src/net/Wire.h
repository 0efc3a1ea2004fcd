#pragma once

#include "net/JsonMembers.h"

// JSON on its way to and from the servers, and into the log.

namespace game::Wire {

// Throws when the text is not JSON, or is nested absurdly deep. The message never quotes the text.
JsonValue Parse(const std::string& text);

// The compact text of a request body or of a reply, with tokens, signs and login codes blanked out.
std::string ForLog(const JsonValue& value);
// The same for a reply as it came; one that holds no secret stays as it is.
std::string TextForLog(const std::string& text);

}  // namespace game::Wire
