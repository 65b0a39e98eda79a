/*
 * Checks both directions of the connect wire format. Requests become JSON text with CRLF line ends
 * and sorted keys; that text is sent compressed in "data2" with its digest in "crc1". A reply body
 * is one skipped character, the compressed reply text, a line feed, and the digest of the text.
 * The status line of the inflated text decides the outcome. Missing parts make a reply incomplete,
 * while a mismatch or a size beyond the limits makes it damaged.
 */
#include "services/ConnectCodec.h"

#include "services/ConnectReplies.h"

#include <gtest/gtest.h>

namespace
{
// The UTF-8 bytes of the text, without a terminator.
juce::MemoryBlock bytesOf(const juce::String& text)
{
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

ConnectReply parse(const juce::String& body)
{
    return ConnectCodec::parseReply(bytesOf(body));
}

using Outcome = ConnectReply::Outcome;
} // namespace

TEST(ConnectCodec, UpdateCheckRequestCarriesTheDigestAndCompressedJsonText)
{
    const auto fields = ConnectCodec::createRequestFields("check_for_update", {});

    EXPECT_EQ(ConnectCodec::createRequestText("check_for_update", {}),
              "{\r\n  \"action\": \"check_for_update\"\r\n}");
    // The digest of the request text shown above, in URL base64: 16 bytes give 22 characters.
    EXPECT_EQ(fields.at("crc1"), "KQ5Eg_KevYYYoxu3rlYR8A");
    EXPECT_EQ(ConnectReplies::inflateField(fields.at("data2")),
              "{\r\n  \"action\": \"check_for_update\"\r\n}");
}

TEST(ConnectCodec, ParametersFollowTheActionInKeyOrderAsAsciiText)
{
    const auto fields = ConnectCodec::createRequestFields("get_request", {{"request_id", "r-42"}});
    EXPECT_EQ(fields.at("crc1"), "usPnm44DMgIE0cZv9rNHcA");

    const auto text =
        ConnectCodec::createRequestText("act", {{"zeta", "1"},
                                                {"alpha", juce::String::fromUTF8("Gr\xc3\xbc\xc3\x9f"
                                                                                 "e")}});
    EXPECT_EQ(text,
              "{\r\n  \"action\": \"act\",\r\n  \"alpha\": \"Gr\\u00fc\\u00dfe\",\r\n  \"zeta\": \"1\"\r\n}");
}

TEST(ConnectCodec, ReadsAReplyWrittenByTheService)
{
    // A body as the service writes it: a leading space, the compressed text, a line feed and the
    // digest.
    const auto reply = parse(" eNrz9-YKSy0qzszPUzDSM1TILFbILy1hAABOOwaw\n-MmtrXqAHdgNF-5geZPhCQ");

    EXPECT_EQ(reply.outcome, Outcome::ok);
    EXPECT_EQ(reply.message, "Version 2.1 is out");
}

TEST(ConnectCodec, StatusLineDecidesTheOutcome)
{
    // The status must be exactly "OK", "HOLD" or "Error", ending at a bare line feed or at the
    // end. Lower case or CRLF gives unknownStatus with no message. A HOLD id may be up to
    // maxRequestIdLength characters, and one more makes the status unknown.
    const std::vector<std::tuple<juce::String, Outcome, juce::String>> cases{
        {"OK\nline one\nline two", Outcome::ok, "line one\nline two"},
        {"OK", Outcome::ok, ""},
        {"HOLD\nr-42", Outcome::hold, "r-42"},
        {"Error\nNo such product", Outcome::error, "No such product"},
        {"Error", Outcome::error, ""},
        {"ok\nmessage", Outcome::unknownStatus, ""},
        {"OK\r\nmessage", Outcome::unknownStatus, ""},
        {"", Outcome::unknownStatus, ""},
        {"HOLD\n" + juce::String::repeatedString("x", ConnectCodec::maxRequestIdLength), Outcome::hold,
         juce::String::repeatedString("x", ConnectCodec::maxRequestIdLength)},
        {"HOLD\n" + juce::String::repeatedString("x", ConnectCodec::maxRequestIdLength + 1),
         Outcome::unknownStatus, ""}};

    for (const auto& [replyText, outcome, message] : cases)
    {
        const auto reply = parse(ConnectReplies::body(replyText));
        EXPECT_EQ(reply.outcome, outcome) << replyText;
        EXPECT_EQ(reply.message, message) << replyText;
    }
}

TEST(ConnectCodec, MalformedBodiesAreIncompleteOrDamaged)
{
    const auto good = ConnectReplies::body("OK\nfine");
    const auto compressed = ConnectReplies::compressText("OK\nfine");

    // Bodies with no line feed, or with nothing on one side of it, are incomplete. A trailing line
    // feed, a cut or wrong digest, text that is not zlib, or a missing leading character makes the
    // body damaged.
    const std::vector<std::pair<juce::String, Outcome>> cases{
        {"", Outcome::incomplete},
        {"x", Outcome::incomplete},
        {" " + compressed, Outcome::incomplete},
        {" " + compressed + "\n", Outcome::incomplete},
        {" \n" + ConnectReplies::digestOf("OK\nfine"), Outcome::incomplete},
        {good + "\n", Outcome::damaged},
        {good.dropLastCharacters(1), Outcome::damaged},
        {" " + compressed + "\n" + ConnectReplies::digestOf("OK\nother"), Outcome::damaged},
        {" not-zlib-at-all\n" + ConnectReplies::digestOf("OK\nfine"), Outcome::damaged},
        {good.substring(1), Outcome::damaged}};

    for (const auto& [body, outcome] : cases)
        EXPECT_EQ(parse(body).outcome, outcome) << body;
}

TEST(ConnectCodec, TextThatDoesNotInflateIsTheEmptyReplyText)
{
    // Text that does not inflate counts as empty text, so the digest of "" matches and the empty
    // status is unknown.
    EXPECT_EQ(parse(" ____\n" + ConnectReplies::digestOf("")).outcome, Outcome::unknownStatus);
}

TEST(ConnectCodec, OversizedBodiesAndReplyTextsAreDamaged)
{
    // A body one byte over maxReplyBytes is damaged before any decoding.
    juce::MemoryBlock huge(ConnectCodec::maxReplyBytes + 1, true);
    EXPECT_EQ(ConnectCodec::parseReply(huge).outcome, Outcome::damaged);

    // Repeated bytes compress well, so a body under maxReplyBytes inflates to 3 +
    // maxReplyTextBytes bytes, past the text limit.
    const auto bomb =
        "OK\n" + juce::String::repeatedString("a", static_cast<int>(ConnectCodec::maxReplyTextBytes));
    const auto body = ConnectReplies::body(bomb);
    ASSERT_LT(body.getNumBytesAsUTF8(), ConnectCodec::maxReplyBytes);
    EXPECT_EQ(parse(body).outcome, Outcome::damaged);
}
