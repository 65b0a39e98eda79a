/*
 * Checks URL-alphabet base64 without padding: the encoding uses '-' and '_', decoding gives back
 * the bytes, and decoding any text gives a bounded number of bytes.
 */
#include "services/Base64Url.h"

#include <gtest/gtest.h>

TEST(Base64Url, EncodesWithTheUrlAlphabetAndNoPaddingAndDecodesBack)
{
    const std::vector<std::pair<std::string, const char*>> vectors{
        {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "-__-"}};

    for (const auto& [bytes, text] : vectors)
    {
        EXPECT_EQ(encodeBase64Url(bytes.data(), static_cast<int>(bytes.size())), text);
        EXPECT_EQ(decodeBase64Url(text), juce::MemoryBlock(bytes.data(), bytes.size())) << text;
    }
}

TEST(Base64Url, SixteenBytesGiveTwentyTwoCharactersAndEveryByteValueSurvives)
{
    juce::MemoryBlock all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);

    // 16 bytes are 128 bits, and 128 / 6 = 21.3 rounds up to 22 characters when no padding is
    // added.
    EXPECT_EQ(encodeBase64Url(all.getData(), 16).length(), 22);
    EXPECT_EQ(decodeBase64Url(encodeBase64Url(all.getData(), 256)), all);
}

TEST(Base64Url, DecodingAcceptsAnyTextWithBoundedOutput)
{
    // Four characters give three bytes, and the fifth one alone adds none.
    EXPECT_EQ(decodeBase64Url("Zm9vY").getSize(), 3u); // a lone final character gives nothing
    // Characters outside the alphabet still count: four of them give three bytes.
    EXPECT_EQ(decodeBase64Url("!!!!").getSize(), 3u);
    // Output follows the character count, not the UTF-8 bytes: two characters (six bytes) give one
    // byte.
    EXPECT_EQ(decodeBase64Url(juce::String::fromUTF8("\xe2\x9c\x93\xe2\x9c\x93")).getSize(), 1u);
    EXPECT_EQ(decodeBase64Url("Zm9v\nYmFy").getSize(), 6u);
}
