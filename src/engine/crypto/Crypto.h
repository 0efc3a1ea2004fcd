#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Digests, the two block ciphers of our file formats and Base64. Bytes travel as std::string. Safe from any thread.
namespace engine::crypto {

// Malformed Base64, a key of the wrong length, or cipher text that does not belong to the key.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// All run in ECB mode with PKCS#7 padding. Each AES takes a key of its own size: 16, 24 or 32 bytes. Triple-DES
// takes 16 bytes and uses the first half twice.
enum class Cipher { Aes128, Aes192, Aes256, TripleDes };

// The AES whose key size the key has; a key of any other length throws.
Cipher AesFor(std::string_view key);

std::string Md5(std::string_view bytes);     // the 16 raw bytes
std::string Md5Hex(std::string_view bytes);  // 32 lowercase digits

std::string Encrypt(Cipher cipher, std::string_view plain, std::string_view key);
std::string Decrypt(Cipher cipher, std::string_view secret, std::string_view key);

// Standard alphabet, '=' padding, no line breaks. Reading skips white space and refuses anything else.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// `digits` lowercase hexadecimal digits from the system's secure generator, which no game seed affects.
std::string RandomHex(size_t digits);

}  // namespace engine::crypto
