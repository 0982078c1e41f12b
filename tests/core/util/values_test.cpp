/*
 * Checks big numbers, typed preferences in memory, and checksums, ciphers and digests. Expected
 * values are worked out by hand or taken from published standards, and encrypted text must also
 * survive the way back. Only the preferences and the background digests need the engine fixture,
 * the latter because their results arrive while frames run.
 */
#include "core/util/crypt_utils.h"
#include "core/util/mega_number.h"
#include "core/util/vexa_prefs.h"
#include "support/engine_test.h"

namespace core {
namespace {

// Takes two digits for each byte, so the length must be even.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(MegaNumbers, CarryBetweenStepsAndSaturate) {
    // The text is an amount and a step, and one step is a factor of 1000. The amount is kept from
    // 1e9 to below 1e12: big + big is 1.2e12 at step 1, which becomes 1.2e9 at step 2.
    const MegaNumber big("600000000000_1"), small("2000000000_0");
    // Below 1e9 a step is borrowed, as in big / 1200, where 5e8 at step 1 becomes 5e11 at step 0.
    // At step 0 nothing is left to borrow, so small / 4 is zero. Results below zero are zero as
    // well, and an addend nine steps lower vanishes.
    const std::pair<MegaNumber, const char*> cases[] = {{big + big, "1200000000_2"},
                                                        {small + big, "600002000000_1"},
                                                        {big - small, "599998000000_1"},
                                                        {small - big, "0_0"},
                                                        {small * 5000, "10000000000_1"},
                                                        {big / 1200, "500000000000_0"},
                                                        {small / 4, "0_0"},
                                                        {small * -1, "0_0"},
                                                        {small / kInfinity, "0_0"},
                                                        {small * kInfinity, "999999999999_65535"},
                                                        {MegaNumber("1000000000_9") + small, "1000000000_9"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
    EXPECT_LT(small, big);
    EXPECT_THROW(small / 0, Error);
    EXPECT_THROW(small * NAN, Error);
    // The step ends at 65535, where products saturate; a parsed step above it is an error.
    EXPECT_THROW(MegaNumber::Parse("12_70000"), Error);
}

using Values = EngineTest;

TEST_F(Values, MemoryPrefsAnswerOnlyForTheirOwnKind) {
    VexaPrefs::SetString("name", "Ada");
    VexaPrefs::SetFloat("speed", 2);
    VexaPrefs::SetInt("gone", 4);
    VexaPrefs::DeleteKey("gone");
    const std::string saved = VexaPrefs::ToJson();
    // A deleted key stays as null, and 2.0 keeps its decimal place so that it comes back as a
    // float.
    EXPECT_EQ(saved, R"({"name":"Ada","speed":2.0,"gone":null})");
    VexaPrefs::Clear();
    // Serialize reads the text back in. The failed call after it must leave these values standing.
    VexaPrefs::Serialize(saved);
    EXPECT_THROW(VexaPrefs::Serialize(std::string("[]")), Error);
    EXPECT_EQ(VexaPrefs::GetFloat("speed"), 2);
    for (const char* key : {"name", "speed", "gone"}) EXPECT_EQ(VexaPrefs::GetInt(key, 7), 7) << key;
}

TEST(Ciphers, MatchThePublishedVectors) {
    // RFC 1321, and the CRC-32 check value.
    EXPECT_EQ(CryptUtils::Md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CryptUtils::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The value is above the largest int32_t, so the result is negative.
    EXPECT_EQ(CryptUtils::CRC32("123456789"), static_cast<int32_t>(0xcbf43926));
    // The four bytes are encoded lowest first: 26 39 f4 cb.
    EXPECT_EQ(CryptUtils::CRC32Base64("123456789"), "Jjn0yw==");
    EXPECT_EQ(CryptUtils::CRC32("é", "UTF-16LE"), CryptUtils::CRC32(FromHex("e900")));
    // NIST SP 800-38A F.2.1 and SP 800-67 B.1, first blocks; the padding follows.
    EXPECT_EQ(
        CryptUtils::AESEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                               FromHex("000102030405060708090a0b0c0d0e0f"))
            .substr(0, 16),
        FromHex("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(CryptUtils::TripleDESEncrypt("The qufc", FromHex("0123456789abcdef23456789abcdef01456789abcdef0123"),
                                           std::string(8, '\0'))
                  .substr(0, 8),
              FromHex("a826fd8ce53b855f"));
}

TEST(Ciphers, GiveTheTextBackAndRefuseBadInput) {
    constexpr auto kKey = "sixteen byte key";
    // C is paired with a vector of 8 bytes and T with one of 16.
    for (const auto& [type, iv] : {std::pair{"C", "8 bytes."}, {"T", kKey}, {"N", ""}})
        for (const char* text : {"", "残骸レーン, of sixteen bytes and more"})
            EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::Encrypt(text, kKey, iv, type), kKey, iv, type), text) << type;
    EXPECT_THROW(CryptUtils::EncryptT("text", "short", kKey), Error);
    EXPECT_THROW(CryptUtils::DecryptT("not Base64!", kKey, kKey), Error);
    // Valid Base64, but three bytes do not make a whole block.
    EXPECT_THROW(CryptUtils::DecryptT("AAAA", kKey, kKey), Error);
}

TEST_F(Values, DigestsRunningAtOnceEachGetTheirOwnResult) {
    Node& owner = Node::Create("owner");
    std::map<std::string, std::string> digests;
    // Each handler captures its text by value, as the loop variable is gone by the time the digest
    // arrives.
    for (const std::string text : {"a", "b", "c"})
        CryptUtils::Md5Asyn(text, {owner, [&, text](const std::string& digest) { digests[text] = digest; }});
    // No handler may run inside Md5Asyn itself, so all three requests are pending together.
    EXPECT_TRUE(digests.empty());
    ASSERT_TRUE(RunUntil([&] { return digests.size() == 3; }, 1e6f));
    for (const auto& [text, digest] : digests) EXPECT_EQ(digest, CryptUtils::Md5(text));
}

}  // namespace
}  // namespace core
