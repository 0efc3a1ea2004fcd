/*
 * Checks digests, ciphers and Base64 against fixed texts, then feeds each cipher and decoder input
 * that it must refuse with Error. The ciphers' secrets are compared as Base64, so those checks
 * lean on ToBase64 too.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

TEST(Crypto, DigestsKeepTheirLeadingZeros) {
    // The first byte is 0c, so a digest printed without padding would lose a digit.
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

// The expected texts come from the openssl command line.
TEST(Crypto, CiphersMatchKnownTextsAndRefuseDamagedInput) {
    const std::string key16 = "0123456789abcdef", key24 = key16 + "01234567", key32 = key16 + key16;
    const struct {
        Cipher cipher;
        std::string key, text;
    } cases[] = {{Cipher::Aes128, key16, "iyr2OBXkl43Eny7c0Xhvfg=="},
                 {Cipher::Aes192, key24, "RkncQ7+Pm8doQJSEHS9Kdg=="},
                 {Cipher::Aes256, key32, "KW5vxIZioSVGcSAFFB1I9Q=="},
                 {Cipher::TripleDes, key16, "Gf+BlA5GO09cXLiyLSbDRg=="}};
    for (const auto& [cipher, key, text] : cases) {
        SCOPED_TRACE(text);
        const std::string secret = Encrypt(cipher, "Brennock 矿", key);
        EXPECT_EQ(ToBase64(secret), text);
        EXPECT_EQ(Decrypt(cipher, secret, key), "Brennock 矿");
        EXPECT_THROW(Decrypt(cipher, secret.substr(1), key), Error);
        // The reversed key has the right length, so the refusal has to come from what it decrypts
        // to.
        EXPECT_THROW(Decrypt(cipher, secret, std::string(key.rbegin(), key.rend())), Error);
        EXPECT_THROW(Encrypt(cipher, "x", key.substr(1)), Error);
        // Triple DES shares its 16-byte key length with AES-128, and AesFor chooses among the AES
        // ciphers only.
        if (cipher != Cipher::TripleDes) {
            EXPECT_EQ(AesFor(key), cipher);
        }
    }
    for (const std::string& key : {std::string(), key16.substr(1), key16 + "0", key32 + "0"}) {
        EXPECT_THROW(AesFor(key), Error) << key;
    }
}

TEST(Crypto, Base64KeepsEveryLengthAndRefusesMalformedText) {
    // Sizes 0 to 4 meet every padding: none, two signs, one, none, and two again.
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
