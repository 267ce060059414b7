// Codecs against published vectors (FIPS 197, SP 800-38A, FIPS 180, RFC 4231, RFC 4648) and
// against the system's own bzip2 and openssl tools; the XML reader and writer agreeing on what
// a document can carry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/codec/Aes128Cbc.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Bzip2.h"
#include "engine/codec/HmacSha256.h"
#include "engine/codec/RandomBytes.h"
#include "engine/codec/RsaVerify.h"
#include "engine/codec/Sha.h"
#include "engine/codec/UrlEncode.h"
#include "engine/codec/Utf8.h"
#include "engine/codec/Uuid.h"
#include "engine/codec/XmlDocument.h"
#include "engine/codec/XmlWriter.h"

namespace {

using engine::Bytes;

// Takes the digits two at a time, so "0b10" gives the bytes 11 and 16. The bound i + 1 <
// hex.size() drops a single digit left over at the end and makes an empty string give empty Bytes.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The digits are lower case with the high half first, so 0xab becomes "ab". The expected strings
// in the tables must be written in lower case too, because they are compared as text.
std::string Hex(const Bytes& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

// A file that cannot be opened reads as empty Bytes, not as an error, so a test that depends on
// the content has to check for emptiness itself. Binary mode keeps the bytes as they are on disk.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Without P38_TEST_DATA the path is relative, so it resolves only when the tests run from the
// folder that holds tests/.
std::filesystem::path TestData(const char* name) {
    const char* dir = std::getenv("P38_TEST_DATA");
    return std::filesystem::path(dir ? dir : "tests/platform/data") / name;
}

TEST(Utf8, DecodesEachLengthAndReplacesBrokenSequences) {
    // The two-byte case works out as 0xC3 & 0x1F = 3, shifted left by six, plus 0xA9 & 0x3F =
    // 0x29, which is 0xE9. The literal with \xff is split in two because a hex escape takes in
    // every hex digit that follows, and the b would become part of it.
    const struct {
        std::string text;
        std::vector<char32_t> points;
    } cases[] = {
        {"", {}},
        {"Bet 5", {U'B', U'e', U't', U' ', U'5'}},
        {"\xc3\xa9\xe7\xa1\xae\xf0\x9f\x8e\xb2", {0xE9, 0x786E, 0x1F3B2}},  // é 确 🎲
        {"a\xff"
         "b",
         {U'a', 0xFFFD, U'b'}},          // no such lead byte
        {"\xe7\xa1", {0xFFFD, 0xFFFD}},  // cut off: each byte replaced, nothing read past the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::DecodeUtf8(c.text), c.points) << c.text;
}

// Both plain texts are whole blocks, which is the case where padding has to add a complete block
// instead of filling up the last one.
TEST(Aes128Cbc, MatchesPublishedVectorsAndPadsOneBlock) {
    struct Case {
        const char* key;
        const char* iv;
        const char* plain;
        const char* cipher;  // the vector's cipher text; ours has one padding block more
    } cases[] = {
        // FIPS 197 appendix C.1 (one block, zero IV makes CBC equal to the bare cipher)
        {"000102030405060708090a0b0c0d0e0f", "00000000000000000000000000000000",
         "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        // SP 800-38A F.2.1 CBC-AES128
        {"2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
         "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
         "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        Bytes key = FromHex(c.key), iv = FromHex(c.iv), plain = FromHex(c.plain);
        auto cipher = engine::Aes128CbcEncrypt(key, iv, plain);
        // Stops the test here, since the lines below dereference the result.
        ASSERT_TRUE(cipher);
        // The vectors have 16 and 64 bytes of plain text, so the results are 32 and 80 bytes long.
        ASSERT_EQ(cipher->size(), plain.size() + 16);
        // In CBC a cipher block depends only on the plain blocks up to its own, so the padding
        // block at the end leaves the earlier ones equal to the published text. The comparison
        // cuts that last block off.
        EXPECT_EQ(Hex(Bytes(cipher->begin(), cipher->begin() + plain.size())), c.cipher);
        auto back = engine::Aes128CbcDecrypt(key, iv, *cipher);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, plain);
    }
}

TEST(Aes128Cbc, PaddingLengthsRoundTrip) {
    // Sixteen ASCII characters make exactly the 16 bytes that both the key and the IV need, so one
    // value serves as both.
    Bytes key = engine::ToBytes("0123456789abcdef");
    // The lengths sit on both sides of the block boundary, with empty input and a longer text of
    // many blocks besides.
    for (size_t n : {0, 1, 15, 16, 17, 31, 1000}) {
        Bytes plain(n, 0x5a);
        auto cipher = engine::Aes128CbcEncrypt(key, key, plain);
        ASSERT_TRUE(cipher);
        // Padding is added even when the text already fills its blocks: 0 and 15 bytes give 16, 16
        // and 31 give 32, and 1000 gives (62 + 1) * 16 = 1008.
        EXPECT_EQ(cipher->size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(engine::Aes128CbcDecrypt(key, key, *cipher), plain) << n;
    }
}

TEST(Aes128Cbc, BadInputIsAnErrorNotACrash) {
    Bytes key = engine::ToBytes("0123456789abcdef");
    // The text is 15 bytes long, so the cipher text is a single block with one byte of padding.
    Bytes good = *engine::Aes128CbcEncrypt(key, key, engine::ToBytes("hello, roulette"));
    // Changing one bit of a cipher block scrambles the whole block when it is decrypted, and here
    // that block also holds the padding.
    Bytes flippedPad = good;
    flippedPad.back() ^= 0x01;  // last block decrypts to garbage padding
    // It has the right length, so the call gets past the key size check and has to fail on what
    // the decryption yields. CBC carries no checksum: the padding alone gives a wrong key away,
    // and another text or key could by chance decrypt to valid padding. The fixed values keep the
    // outcome the same on every run.
    Bytes wrongKey = engine::ToBytes("fedcba9876543210");
    struct Case {
        const char* what;
        Bytes key, iv, cipher;
    } cases[] = {
        {"empty", key, key, {}},
        {"not a block multiple", key, key, Bytes(good.begin(), good.end() - 1)},
        {"bad padding", key, key, flippedPad},
        {"wrong key", wrongKey, key, good},
        {"short key", Bytes(15, 1), key, good},
        {"long iv", key, Bytes(17, 1), good},
    };
    // The rows break one input at a time and leave the other two as they were, so a failure points
    // at the check named in what.
    for (const auto& c : cases)
        EXPECT_FALSE(engine::Aes128CbcDecrypt(c.key, c.iv, c.cipher)) << c.what;
    // Encryption has to check the key length as well. The cipher text in good is merely some input
    // here.
    EXPECT_FALSE(engine::Aes128CbcEncrypt(Bytes(8, 1), key, good));
}

TEST(HmacSha256, Rfc4231Vectors) {
    // 131 bytes is more than the 64-byte block of SHA-256, so HMAC has to hash the key first and
    // use the digest in its place.
    const std::string longKey(131, '\xaa');
    // Key and data are std::string because they hold raw bytes such as 0x0b and 0xaa. The 25-byte
    // key is easier to read in hex and goes through FromHex.
    struct Case {
        std::string key, data;
        const char* mac;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {engine::ToText(FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819")),
         std::string(50, '\xcd'),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. "
         "The key needs to be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(engine::HmacSha256(c.key, c.data)), c.mac) << c.data;
        // The overload for Bytes has to give the same result as the one for text.
        EXPECT_EQ(Hex(engine::HmacSha256(engine::ToBytes(c.key), engine::ToBytes(c.data))), c.mac);
    }
}

TEST(Sha, Fips180Vectors) {
    // This text is 56 bytes long. SHA-1 and SHA-256 append at least nine bytes, a marker and the
    // 64-bit length, and 56 + 9 = 65 no longer fits a 64-byte block, so a second block is needed.
    // The million letters are exactly 15,625 blocks, which leaves the padding a block of its own.
    const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    struct Case {
        std::string data;
        const char* sha1;
        const char* sha256;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {twoBlocks, "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        // Cuts the million-letter input down to 20 characters in failure messages. substr at
        // position 0 is valid for the empty text too.
        SCOPED_TRACE(c.data.substr(0, 20));
        EXPECT_EQ(Hex(engine::Sha1(c.data)), c.sha1);
        EXPECT_EQ(Hex(engine::Sha256(c.data)), c.sha256);
        EXPECT_EQ(Hex(engine::Sha256(engine::ToBytes(c.data))), c.sha256);
    }
}

TEST(Base64, Rfc4648VectorsBothWays) {
    // The lengths run through all three remainders of a division by three, which decide between
    // no, two and one padding signs. For "f" the bits 01100110 split into 011001 = 25, which is Z,
    // and 10 filled up to 100000 = 32, which is g, followed by "==".
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Base64Encode(std::string_view(c.plain)), c.encoded);
        auto decoded = engine::Base64Decode(c.encoded);
        // An empty text must decode to an empty result that counts as a success, which keeps it
        // apart from a failure.
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(engine::ToText(*decoded), c.plain);
    }
    // Every byte value, including the two non-alphanumeric digits "+" and "/".
    Bytes all(256);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<uint8_t>(i);
    // 256 bytes are 85 groups of three and one byte over, so this text also ends in padding.
    std::string text = engine::Base64Encode(all);
    // These two checks guard the test data: without both digits in the text, the round trip below
    // would say nothing about them.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(engine::Base64Decode(text), all);
}

TEST(Base64, RejectsBadCharactersAndBadPadding) {
    // Unused bits have to be zero so that a value has just one spelling. In "Zh==" the h is 33 =
    // 100001 and its low four bits are dropped, yet one of them is set; the proper form is "Zg==".
    // In "Zm9=" the 9 is 61 = 111101, whose low two bits are 01; the proper form is "Zm8=".
    const char* bad[] = {
        "Zm9",          // length not a multiple of four
        "Zg=",          // short padding
        "Zg",           // missing padding
        "Z===",         // too much padding
        "====",         // padding only
        "Zm=v",         // padding inside
        "Zg==Zg==",     // data after padding
        "Zh==",         // unused bits set
        "Zm9=",         // unused bits set (two-byte group)
        "Zm9v\n",       // line break
        "Zm9v YmFy",    // space
        "Zm9-",         // URL-safe alphabet
        "Zm9_",         // URL-safe alphabet
        "Zm9\xc3\xa9",  // non-ASCII
    };
    for (const char* text : bad)
        EXPECT_FALSE(engine::Base64Decode(text)) << text;
    // The explicit length keeps the zero byte inside the view. Taken as a C string the text would
    // end at "Zm" and be refused for its length, which would not test the zero byte.
    EXPECT_FALSE(engine::Base64Decode(std::string_view("Zm\0v", 4)));
}

TEST(Bzip2, RoundTripsAndReadsTheReferenceStream) {
    Bytes reference = ReadFile(TestData("ref.txt"));
    Bytes stream =
        ReadFile(TestData("ref.txt.bz2"));  // made by the bzip2 command: bzip2 -k -9 ref.txt
    // A missing file reads as empty, so this tells an absent fixture apart from a fault in the
    // codec.
    ASSERT_FALSE(reference.empty());
    EXPECT_EQ(engine::Bzip2Decompress(stream), reference);

    // Random bytes hardly compress, so this input covers output that is no smaller than what went
    // in.
    Bytes random = engine::RandomBytes(200000);
    for (const Bytes& data : {Bytes{}, engine::ToBytes("x"), reference, random}) {
        Bytes packed = engine::Bzip2Compress(data);
        // Even empty input has to yield a stream with its header, or begin() + 3 would run past
        // the end.
        ASSERT_EQ(engine::ToText(Bytes(packed.begin(), packed.begin() + 3)), "BZh");
        EXPECT_EQ(engine::Bzip2Decompress(packed), data) << data.size();
    }
}

TEST(Bzip2, TheBzip2CommandReadsOurStream) {
    namespace fs = std::filesystem;
    // The UUID gives each run a folder of its own, so test runs side by side do not overwrite each
    // other's files.
    fs::path dir = fs::temp_directory_path() / ("p38-bz2-" + engine::NewUuidV4());
    fs::create_directories(dir);
    Bytes reference = ReadFile(TestData("ref.txt"));
    Bytes packed = engine::Bzip2Compress(reference);
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before the command below opens it.
    std::ofstream(dir / "ours.bz2", std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()),
               static_cast<std::streamsize>(packed.size()));
    // -t checks the stream without writing anything, and only if that succeeds does -d unpack it,
    // which replaces ours.bz2 with a file named ours. The single quotes keep a temporary path with
    // spaces in one piece.
    std::string cmd = "bzip2 -t '" + (dir / "ours.bz2").string() + "' && bzip2 -d '" +
                      (dir / "ours.bz2").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(ReadFile(dir / "ours"), reference);
    fs::remove_all(dir);
}

TEST(Bzip2, DamagedStreamsAndTheSizeCapAreErrors) {
    Bytes data(100000, 'a');
    Bytes packed = engine::Bzip2Compress(data);
    Bytes flipped = packed;
    // One bit in the middle of the stream changes while its length stays the same, so only the
    // content can give the damage away.
    flipped[packed.size() / 2] ^= 0x40;
    Bytes trailing = packed;
    // The stream before the extra byte is complete and valid. Data after its end has to be
    // refused, not ignored.
    trailing.push_back(0);
    // A cap of 1 << 20 bytes is about ten times the 100,000 bytes of data, so in the other rows
    // the cap cannot be what fails. The last row sets it to 99,999, one byte too few for an
    // undamaged stream.
    struct Case {
        const char* what;
        Bytes stream;
        size_t cap;
    } cases[] = {
        {"empty", {}, 1 << 20},
        {"not bzip2", engine::ToBytes("plain text, not compressed"), 1 << 20},
        {"truncated", Bytes(packed.begin(), packed.end() - 10), 1 << 20},
        {"bit flip", flipped, 1 << 20},
        {"trailing bytes", trailing, 1 << 20},
        {"over the cap", packed, data.size() - 1},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::Bzip2Decompress(c.stream, c.cap, &error)) << c.what;
        // Each failure must come with a message as well as an empty result.
        EXPECT_FALSE(error.empty()) << c.what;
    }
    EXPECT_EQ(engine::Bzip2Decompress(packed, data.size()), data);  // exactly at the cap
}

TEST(UrlEncode, ReservedAndUtf8Characters) {
    // The two encodings differ in three characters here: a space is %20 or +, the tilde stays or
    // becomes %7E, and the asterisk becomes %2A or stays. Characters outside ASCII are escaped
    // byte by byte, so the two UTF-8 bytes of é give %C3%A9. The last row passes its length
    // because a C string would end at the zero byte.
    struct Case {
        std::string text, rfc3986, form;
    } cases[] = {
        {"AZaz09", "AZaz09", "AZaz09"},
        {"-._~", "-._~", "-._%7E"},
        {"*", "%2A", "*"},
        {"a b", "a%20b", "a+b"},
        {"+/=", "%2B%2F%3D", "%2B%2F%3D"},
        {"!'();:@&$,?#[]%", "%21%27%28%29%3B%3A%40%26%24%2C%3F%23%5B%5D%25",
         "%21%27%28%29%3B%3A%40%26%24%2C%3F%23%5B%5D%25"},
        {"\n\t", "%0A%09", "%0A%09"},
        {"caf\xc3\xa9", "caf%C3%A9", "caf%C3%A9"},
        {"\xe4\xb8\xad\xe6\x96\x87", "%E4%B8%AD%E6%96%87", "%E4%B8%AD%E6%96%87"},
        {"\xf0\x9f\x98\x80", "%F0%9F%98%80", "%F0%9F%98%80"},
        {std::string("\0\x7f", 2), "%00%7F", "%00%7F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::UrlEncodeRfc3986(c.text), c.rfc3986) << c.text;
        EXPECT_EQ(engine::UrlEncodeForm(c.text), c.form) << c.text;
    }
    // Names are encoded like values, the fields keep their order, and an empty value still writes
    // its equals sign. Escaping & and = inside "a&b=c" keeps the value from being split when it is
    // read back.
    EXPECT_EQ(engine::FormEncode({{"User Id", "a&b=c"}, {"Lang", "zh-CN"}, {"e", ""}}),
              "User+Id=a%26b%3Dc&Lang=zh-CN&e=");
}

TEST(UrlEncode, DecodingReversesBothEncodersAndRejectsBrokenEscapes) {
    for (const std::string text : {"a b+c", "caf\xc3\xa9 \xe4\xb8\xad", "%&=+/?#~*", ""}) {
        // The flag says whether + stands for a space. It has to match the encoder: this one writes
        // a space as %20, while the form encoder writes +.
        EXPECT_EQ(engine::PercentDecode(engine::UrlEncodeRfc3986(text), false), text);
        EXPECT_EQ(engine::PercentDecode(engine::UrlEncodeForm(text), true), text);
    }
    // With the flag off a plain + stays a +, and hex digits are accepted in either case.
    EXPECT_EQ(engine::PercentDecode("a+b%2b%2B", false), "a+b++");
    // An escape needs two hex digits after its percent sign. In "%%41" the second percent sign
    // stands where a digit should be, so the valid %41 behind it does not help.
    for (const char* bad : {"%", "%4", "%G1", "abc%", "%%41"})
        EXPECT_FALSE(engine::PercentDecode(bad, true)) << bad;

    using Fields = std::vector<std::pair<std::string, std::string>>;
    Fields fields = {{"User Id", "a&b=c"}, {"Lang", "zh-CN"}, {"e", ""}};
    EXPECT_EQ(engine::FormDecode(engine::FormEncode(fields)), fields);
    // The empty piece between the two ampersands is skipped, a name without an equals sign gets an
    // empty value, and "=x" is kept with an empty name.
    EXPECT_EQ(engine::FormDecode("a&&b=1&=x"), (Fields{{"a", ""}, {"b", "1"}, {"", "x"}}));
    // One broken escape fails the whole form, so no partial list of fields comes back.
    EXPECT_FALSE(engine::FormDecode("a=%zz"));
}

TEST(Uuid, VersionFourLowerCaseText) {
    std::string a = engine::NewUuidV4(), b = engine::NewUuidV4();
    EXPECT_NE(a, b);
    for (const std::string& id : {a, b}) {
        EXPECT_TRUE(engine::IsUuidText(id)) << id;
        // The text is grouped 8-4-4-4-12, so index 8 + 1 + 4 + 1 = 14 starts the third group,
        // where the version digit stands.
        EXPECT_EQ(id[14], '4') << id;
        // Index 19 starts the fourth group. Its top two bits are fixed at 10, which leaves 8, 9, a
        // or b.
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    }
    // Upper-case digits are refused, and so is the form without hyphens below.
    EXPECT_FALSE(engine::IsUuidText("3F2B8C1E-9D4A-4B7E-A1C2-0E5F6A7B8C9D"));
    EXPECT_FALSE(engine::IsUuidText("3f2b8c1e9d4a4b7ea1c20e5f6a7b8c9d"));
}

TEST(RsaVerify, ChecksSignaturesMadeByOpenssl) {
    // A 2048-bit test key; the signatures were made with `openssl dgst -sha1` / `-sha256 -sign`.
    const std::string key =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAlXFfV69nqp4Xxt0L28zDQEa2c1ZeLulzhTzWZySBruiyQz"
        "lYSx6HP8eqsJ6Uzc1iAfAvKL57Iidc5Wr5Yy0rKWYWGflrUphzWJ0se09oMtiP2pBBhnLsagm0il1Ks1UHrlrhTNoU"
        "OWGAKS2Qpxh96IAViQ+Uj176eH1Bb5DUxB5i2Ya/"
        "4e8e0ZX64YJhx0Fc4HfDj55AzqPz+M+6hXkNZ4XI2uhDPMqk0TA675NfhMFoUl/zNxa+b5/"
        "LiKJJVnYAG5raRY3xqO04iHFyXbgRnNKYN9Y1b+k9d02hyA8QLSXCpB4gQnrQTbni9Mw82+W7eyHX/"
        "DC7yJGj5PiqNI3DAQIDAQAB";
    const std::string message = R"({"orderId":"GPA.1234","productId":"chips_1","purchaseState":0})";
    const std::string sigSha1 =
        "DgS8EsZl8Zrp1gGuNF/IO9LrkdMapAjy3YwEbFUxBpbFJaEncqCQicVj4sNeYJrdZMfnGT/"
        "991C5Soo5ghM6jPh+W970wvjbkMwUqL2+qkLrzl1xN6Mcx2pSkB8y/p5NssrEFZ0wxWd4oxxR981acGkZu/"
        "XxY4p5QPj/FaqXeO3E/MKGZuRiSy0VKXCkzyd5yr5E/"
        "eyxt5Q4jAViVRovAL56JqKfehee2VyreOsISIS2ZOQYX62VKeB2fQogKEkdvbv14ROAs7ExsDh/"
        "6YwC6ajs0S9g1X3tBrHHevp6MDPLvQJ9wISxvjmVqhIergl2+xA7N4axtOtXhPf6oAXvWg==";
    const std::string sigSha256 =
        "BTgI/Lh3UVWPzhDC6m8mHc7aaitKEI5QQQbP0DpAD/EZKIvZ8LwN3S/BOmasCkap6+tcEwTAyg2C0a/"
        "oeu2+"
        "UIyckXUxSNkyqy2GFTuq0P8JOr85621dhqpb2bkyrF7tdkWi6iYzcq7H1wY7ku1f2D2XnaEowJ9ssxwP53VeGuOAcW"
        "hq6+y/"
        "AM4LHrsmAFRlbnUiAEkSQJaoWqMvUu326qhjg4hkMB+"
        "G8JqUBeEBH9LBeDvTVU1NRoAyemqStnwsguWGsOCCtizmHqmxclbuLoVj2noY7Ay+csRz+cmGNH0eoiFBH48s/"
        "LoAegLL0OJuLndhK7PK8nBunrMQRHmqiw==";
    std::string otherMessage = message;
    // Turns the e in orderId into a d, so the message keeps its length and differs in a single
    // bit.
    otherMessage[5] ^= 1;
    std::string badKey = key;
    // Picks a letter that differs from the present one, so the key is sure to change. It stays a
    // Base64 digit, so the text still decodes and the damage lies in the key's bytes.
    badKey[60] = badKey[60] == 'A' ? 'B' : 'A';
    using engine::RsaDigest;
    // Any kind of failure, be it a key or signature that does not decode or a signature that does
    // not match, has to come back as plain false. The key and signatures in the two valid rows are
    // the ones the other rows alter or swap.
    struct Case {
        const char* what;
        std::string key, message, signature;
        RsaDigest digest;
        bool valid;
    } cases[] = {
        {"sha1", key, message, sigSha1, RsaDigest::Sha1, true},
        {"sha256", key, message, sigSha256, RsaDigest::Sha256, true},
        {"other message", key, otherMessage, sigSha1, RsaDigest::Sha1, false},
        {"wrong digest", key, message, sigSha1, RsaDigest::Sha256, false},
        {"empty signature", key, message, "", RsaDigest::Sha1, false},
        {"signature not base64", key, message, "not base64!", RsaDigest::Sha1, false},
        {"damaged key", badKey, message, sigSha1, RsaDigest::Sha1, false},
        {"key not base64", "MIIB???", message, sigSha1, RsaDigest::Sha1, false},
        {"empty key", "", message, sigSha1, RsaDigest::Sha1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::RsaVerifyBase64(c.key, c.message, c.signature, c.digest), c.valid)
            << c.what;
}

// Whatever the reader takes in, the writer can put out again: a character an XML document
// cannot carry is removed the same way on both sides, which name the element; everything
// else passes unchanged.
TEST(Xml, ReaderAndWriterCarryTheSameTexts) {
    // The tab and line breaks are spelled as references in escaped because an XML parser turns
    // literal ones in an attribute into spaces and reads a literal \r\n as \n. The byte 0x7f is a
    // character XML 1.0 allows, so it stays while 0x1b and 0x1f go.
    struct Case {
        const char* what;
        std::string written;  // the element's text as given to the writer
        std::string escaped;  // the same text as a tampered document spells it
        std::string carried;  // what both sides keep
        bool cleaned;
    } cases[] = {
        {"plain", "chips 1,000", "chips 1,000", "chips 1,000", false},
        {"tab, line breaks, CJK", "a\tb\r\nc \xe4\xb8\xad", "a&#x9;b&#xD;&#xA;c \xe4\xb8\xad",
         "a\tb\r\nc \xe4\xb8\xad", false},
        {"markup characters", "<&>\"'", "&lt;&amp;&gt;&quot;&apos;", "<&>\"'", false},
        {"control character", "bad\x01id", "bad&#x1;id", "badid", true},
        {"several", "\x1b[31m\x7fred\x1f", "&#27;[31m\x7fred&#x1F;", "[31m\x7fred", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same text sits in an attribute of GameData and in the text of DataId, so both
        // elements are named, the outer one first. A text that needs no cleaning leaves the list
        // empty.
        const std::vector<std::string> named =
            c.cleaned ? std::vector<std::string>{"GameData", "DataId"} : std::vector<std::string>{};
        const std::string tampered =
            "<GameData a=\"" + c.escaped + "\"><DataId>" + c.escaped + "</DataId></GameData>";
        engine::XmlDocument read = engine::XmlDocument::Parse(tampered);
        EXPECT_EQ(read.Root().Child("DataId").Text(), c.carried);
        EXPECT_EQ(read.Root().Attribute("a"), c.carried);
        EXPECT_EQ(read.Cleaned(), named);

        engine::XmlWriter writer("GameData");
        writer.Root().SetAttribute("a", c.written);
        writer.Root().Child("DataId", c.written);
        // Reads the writer's output back, so its escaping is judged by what a reader gets from it
        // and not by its exact spelling.
        engine::XmlDocument again = engine::XmlDocument::Parse(writer.ToString());
        EXPECT_EQ(again.Root().Child("DataId").Text(), c.carried);
        EXPECT_EQ(again.Root().Attribute("a"), c.carried);
        EXPECT_EQ(writer.Cleaned(), named);
        // The writer has already removed what XML cannot carry, so the second reading must find
        // nothing left to clean.
        EXPECT_TRUE(again.Cleaned().empty());
    }
}

}  // namespace
