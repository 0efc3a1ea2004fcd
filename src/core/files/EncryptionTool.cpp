/*
 * Encrypts text with Triple DES under the MD5 of the key and writes it as Base64; decryption
 * reverses these steps and needs the same key.
 */
#include "core/files/EncryptionTool.h"

#include "core/Prelude.h"
#include "engine/crypto/Crypto.h"

namespace game::EncryptionTool {

std::string EncryptString(const std::string& text, const std::string& key) {
    return crypto::ToBase64(crypto::Encrypt(crypto::Cipher::TripleDes, text, crypto::Md5(key)));
}

std::string DecryptString(const std::string& text, const std::string& key, const std::string& source) {
    // Empty input returns without a log line, unlike text that fails to decrypt.
    if (text.empty()) return "";
    try {
        return crypto::Decrypt(crypto::Cipher::TripleDes, crypto::FromBase64(text), crypto::Md5(key));
    } catch (const crypto::Error& error) {
        const std::string where = source.empty() ? "" : source + ": ";
        Log::Error(where + "DecryptString failed. return empty string. " + error.what());
        return "";
    }
}

}  // namespace game::EncryptionTool
