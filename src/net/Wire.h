#pragma once

#include <exception>
#include <string_view>

#include "core/files/JsonMembers.h"

// JSON on its way to and from the servers, and into the log.

namespace game::Wire {

// Reads a reply through the shared reader, within the limits of a reply. Throws a JsonError when the text is not
// JSON or lies past them; the message never quotes the text.
JsonValue Parse(const std::string& text);

// The compact text of a request body or of a reply, with tokens, signs and login codes blanked out, cut as the
// log cuts whatever comes from outside.
std::string ForLog(const JsonValue& value);
// The same for a reply as it came; one that holds no secret stays as it is, and one that is not text shows only
// its size.
std::string TextForLog(const std::string& text);

// What a refusal calls a request: its address without the scheme and the host, as "/api/rt".
std::string PathOf(std::string_view url);
// The one line that refuses a reply to `request`, such as "The reply to /api/rt cannot be read: data.requestToken is
// 7, not a text". The reader's message names the member; no text of the reply is quoted.
std::string Unreadable(std::string_view request, const std::exception& why);

}  // namespace game::Wire
