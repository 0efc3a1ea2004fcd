#pragma once

#include <string>

// The cipher of map and data files: Base64 of Triple-DES under the MD5 digest of a key text.
namespace game::EncryptionTool {

std::string EncryptString(const std::string& text, const std::string& key);
// A failure is logged and gives the empty text. The log line starts with `source`, the file the text came from,
// when there is one.
std::string DecryptString(const std::string& text, const std::string& key, const std::string& source = {});

}  // namespace game::EncryptionTool
