/*
 * Checks the text, cipher, compression and digest helpers against fixed results from standard
 * tools and against damaged input. Helpers that can fail return an empty or false result, so the
 * refusals are tested without exceptions. Some tests decode the constants below first, and
 * therefore rely on FromBase64 working.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"
#include "util/Log.h"
#include "util/MD5Util.h"
#include "util/Utf8.h"
#include "util/VKUtils.h"

using Commons::MD5Util;
using namespace std::string_literals;

namespace {

// 13 bytes in UTF-8: seven for the ASCII part and three for each of the two characters.
const std::string Plain = "hello, 世界";
constexpr const char* Key = "testkey1";
constexpr const char* Vector = "vector12";
// The plain text as `openssl enc -des-cbc` and `gzip` write it.
constexpr const char* Enciphered = "uqtgNuP8/MXzGqDQLh52IA==";
constexpr const char* Compressed = "H4sIAAAAAAAAA8tIzcnJ11F4smPa86k9ABBnAukNAAAA";

}  // namespace

TEST(Utf8, RoundTripsEveryLengthAndReplacesMalformedBytes) {
    EXPECT_EQ(Utf8::decode("aé豆🍜"), U"aé豆🍜");
    EXPECT_EQ(Utf8::encode(U"aé豆🍜"), "aé豆🍜");
    EXPECT_EQ(Utf8::length("aé豆🍜"), 4u);
    // Each malformed run gives one replacement character, and the z after it must survive. The
    // runs are a lone continuation byte, a sequence cut short, an overlong form, a surrogate and a
    // byte that UTF-8 never uses.
    for (const char* malformed : {"\x80z", "\xE8\xB1z", "\xC0\x80z", "\xED\xA0\x80z", "\xFFz"}) {
        EXPECT_EQ(Utf8::decode(malformed), U"\uFFFDz");
    }
    EXPECT_EQ(Utf8::decode("\xE8"), U"\uFFFD");
}

TEST(VKUtils, CipherMatchesTheStandardTools) {
    const std::string cipherText = VKUtils::EncryptDataToMemory(Plain, Key, Vector).value();
    EXPECT_EQ(VKUtils::ToBase64(cipherText), Enciphered);
    // Decrypting gives whole blocks: the 13 bytes come back as 16, with zeros where the padding
    // was. Callers have to know the real length.
    EXPECT_EQ(VKUtils::DecryptByteFromMemory(cipherText, Key, Vector), Plain + "\0\0\0"s);
    // A text that fills its block exactly gets a whole block of padding, so 8 bytes become 16.
    EXPECT_EQ(VKUtils::EncryptDataToMemory("12345678", Key, Vector)->size(), 16u);
}

TEST(VKUtils, CipherErrorsAreLoggedWithoutTheKey) {
    const Log::Capture log;
    const std::string cipherText = VKUtils::FromBase64(Enciphered).value();
    // DES needs a key of 8 bytes, and this one has 7.
    EXPECT_FALSE(VKUtils::EncryptDataToMemory(Plain, "testkey", Vector));
    EXPECT_FALSE(VKUtils::DecryptByteFromMemory(cipherText, "otherkey", Vector));
    EXPECT_FALSE(VKUtils::DecryptByteFromMemory(cipherText.substr(1), Key, Vector));
    EXPECT_FALSE(VKUtils::DecryptByteFromMemory("", Key, Vector));
    EXPECT_TRUE(log.contains("加密文件错误: "));
    EXPECT_TRUE(log.contains("解密文件错误: "));
    // The short key is also the beginning of the full one, so this search would find either of
    // them in the log.
    EXPECT_FALSE(log.contains("testkey"));
}

TEST(VKUtils, Base64SkipsLineBreaksAndRefusesTheRest) {
    EXPECT_EQ(VKUtils::FromBase64("aGVs\nbG8=\n"), "hello");
    // Refused are missing padding, a character outside the alphabet and data after the padding.
    for (const char* text : {"aGVsbG8", "aGV*bG8=", "aGVsbG8=aGVs"}) EXPECT_FALSE(VKUtils::FromBase64(text)) << text;
}

TEST(VKUtils, UnGZipGivesAtMostTheSizeAskedFor) {
    const std::string stream = VKUtils::FromBase64(Compressed).value();
    // Zeros after the end of the stream are ignored. The s suffix is needed, as a plain literal
    // would end at the first zero.
    EXPECT_EQ(VKUtils::UnGZip(stream + "\0\0\0"s, 100), Plain);
    EXPECT_EQ(VKUtils::UnGZip(stream, 5), "hello");
    const std::string large(300'000, 'x');
    EXPECT_EQ(VKUtils::UnGZip(VKUtils::CompressGZip(large).value(), large.size()), large);
}

TEST(VKUtils, UnGZipRefusesDamageAndHugeSizes) {
    const std::string stream = VKUtils::FromBase64(Compressed).value();
    std::string flipped = stream;
    // The fixed gzip header takes ten bytes, so this byte lies behind it.
    flipped[12] ^= 1;
    for (const std::string& damaged : {flipped, stream.substr(0, stream.size() - 1), Plain, ""s}) {
        EXPECT_FALSE(VKUtils::UnGZip(damaged, Plain.size()));
    }
    // The stream is intact and small; the size asked for is enough to refuse it.
    EXPECT_FALSE(VKUtils::UnGZip(stream, VKUtils::MaxUnGZipSize + 1));
}

TEST(VKUtils, UnGZipChecksAHeader) {
    const auto unpacked = [](const std::string& bytes) { return VKUtils::UnGZip(*VKUtils::CompressGZip(bytes)); };
    // Twelve bytes stand before the content and are removed. The next two cases each raise one of
    // them from 3 to 4, which is enough for a refusal.
    EXPECT_EQ(unpacked("\2\7\6\3\3\0\0\0\0\0\0\0abc"s), "abc");
    EXPECT_FALSE(unpacked("\2\7\6\3\4\0\0\0\0\0\0\0abc"s));
    EXPECT_FALSE(unpacked("\2\7\6\4\3\0\0\0\0\0\0\0abc"s));
}

TEST(MD5Util, DigestsAndPrefixesTexts) {
    EXPECT_EQ(MD5Util::GetMD5_32("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Start 1 and length 3 pick abc out of the buffer; this digest is in upper case.
    EXPECT_EQ(MD5Util::MD5Buffer("-abc-", 1, 3), "900150983CD24FB0D6963F7D28E17F72");
    // The prefix is the ninth to twelfth character of the digest in lower case.
    EXPECT_EQ(MD5Util::AddMD5Profix("abc"), "3cd2abc");
    EXPECT_TRUE(MD5Util::ValidateValue("3cd2abc"));
    EXPECT_FALSE(MD5Util::ValidateValue("3cd2abd"));
    EXPECT_FALSE(MD5Util::ValidateValue("3cd"));
}

TEST(MD5Util, SealsAFileOnce) {
    const TempDir folder;
    const std::string path = folder.file("data");
    EXPECT_FALSE(MD5Util::AddMD5(path));
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the next check.
    std::ofstream(path) << "abc";
    EXPECT_FALSE(MD5Util::CheckMD5(path));
    EXPECT_TRUE(MD5Util::AddMD5(path));
    EXPECT_TRUE(MD5Util::AddMD5(path));
    EXPECT_TRUE(MD5Util::CheckMD5(path));
    // Three bytes of content and one seal of 32: the second AddMD5 succeeded without adding
    // another.
    EXPECT_EQ(std::filesystem::file_size(path), 35u);
}
