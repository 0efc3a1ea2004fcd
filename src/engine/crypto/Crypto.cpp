/*
 * Wraps OpenSSL so that bytes go in and out as strings, and failed cipher, digest, decoding and
 * random calls become an Error. Encrypt and Decrypt share one routine, which checks the key, sizes
 * the buffer and trims it; Md5Hex and RandomHex share the hex formatter. No function keeps state
 * between calls.
 */
#include "engine/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine::crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

const EVP_CIPHER* Kind(Cipher cipher) {
    switch (cipher) {
        case Cipher::Aes128: return EVP_aes_128_ecb();
        case Cipher::Aes192: return EVP_aes_192_ecb();
        case Cipher::Aes256: return EVP_aes_256_ecb();
        case Cipher::TripleDes: return EVP_des_ede_ecb();
    }
    throw Error("no such cipher");
}

std::string Run(Cipher cipher, std::string_view input, std::string_view key, bool encrypt) {
    const EVP_CIPHER* kind = Kind(cipher);
    const size_t keySize = EVP_CIPHER_key_length(kind);
    // OpenSSL gets only a pointer and reads as many key bytes as the cipher needs, so a shorter
    // key would be read past its end.
    if (key.size() != keySize) throw Error(fmt::format("the key has {} bytes instead of {}", key.size(), keySize));

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds at most one block, so 16 bytes of AES input give 32. The spare room covers the
    // largest block of any cipher.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // Final writes the last block behind what Update wrote, hence the offset. When decrypting, it
    // also checks the padding and fails if that is malformed.
    const bool done = context && EVP_CipherInit_ex(context.get(), kind, nullptr, In(key), nullptr, encrypt) &&
                      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
    if (!done) throw Error(encrypt ? "the cipher is not available" : "the data is damaged or has another key");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), &size, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    digest.resize(size);
    return digest;
}

std::string Md5Hex(std::string_view bytes) {
    return Hex(Md5(bytes));
}

Cipher AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return Cipher::Aes128;
        case 24: return Cipher::Aes192;
        case 32: return Cipher::Aes256;
    }
    throw Error(fmt::format("an AES key has 16, 24 or 32 bytes, not {}", key.size()));
}

std::string Encrypt(Cipher cipher, std::string_view plain, std::string_view key) {
    return Run(cipher, plain, key, true);
}

std::string Decrypt(Cipher cipher, std::string_view secret, std::string_view key) {
    return Run(cipher, secret, key, false);
}

std::string ToBase64(std::string_view bytes) {
    // Every three bytes, or a part of three, give four digits, and the library adds a zero byte: 4
    // bytes need 8 + 1.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // The library takes '=' anywhere and counts the padding as data.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // "QQ==" has its first '=' at 2, so the padding is 2 and the end matches. "QQ=A" also counts 2
    // but does not end in "==", and is refused.
    const bool padded = padding <= 2 && digits.ends_with(std::string(padding, '='));

    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
    // Four digits must give three bytes. The comparison catches characters that the library drops
    // from the end without an error.
    if (!padded || size < 0 || static_cast<size_t>(size) * 4 != digits.size() * 3) {
        throw Error("the text is not valid Base64");
    }
    // The library counts a zero byte for each '=': "QQ==" comes back as 3 bytes, of which 1 is
    // data.
    bytes.resize(size - padding);
    return bytes;
}

std::string RandomHex(size_t digits) {
    // One byte gives two digits, so an odd count is rounded up and the surplus digit cut off: 5
    // digits take 3 bytes.
    std::string bytes((digits + 1) / 2, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(bytes.size())) != 1) throw Error("no secure random numbers");
    return Hex(bytes).substr(0, digits);
}

}  // namespace engine::crypto
