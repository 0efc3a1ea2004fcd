#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

constexpr std::string_view key = "0123456789abcdef";

TEST(Crypto, DigestsKeepTheirLeadingZeros) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

// The expected texts come from the openssl command line.
TEST(Crypto, CiphersMatchKnownTextsAndRefuseDamagedInput) {
    const std::pair<Cipher, std::string> cases[] = {{Cipher::Aes128, "iyr2OBXkl43Eny7c0Xhvfg=="},
                                                    {Cipher::TripleDes, "Gf+BlA5GO09cXLiyLSbDRg=="}};
    for (const auto& [cipher, text] : cases) {
        const std::string secret = Encrypt(cipher, "Brennock 矿", key);
        EXPECT_EQ(ToBase64(secret), text);
        EXPECT_EQ(Decrypt(cipher, secret, key), "Brennock 矿");
        EXPECT_THROW(Decrypt(cipher, secret.substr(1), key), Error);
        EXPECT_THROW(Decrypt(cipher, secret, "fedcba9876543210"), Error);
        EXPECT_THROW(Encrypt(cipher, "x", "short"), Error);
    }
}

TEST(Crypto, Base64KeepsEveryLengthAndRefusesMalformedText) {
    for (size_t size = 0; size < 5; ++size) {
        const std::string zeros(size, '\0');
        EXPECT_EQ(FromBase64(ToBase64(zeros)), zeros);
    }
    EXPECT_EQ(FromBase64("YW\nI=\r\n"), "ab");
    for (auto text : {"YWI", "YW!=", "Y===", "Y=I=", "YQ==YQ==", "YWJj----"})
        EXPECT_THROW(FromBase64(text), Error) << text;
}

}  // namespace
}  // namespace engine::crypto
