/*
 * Tests UTF-8 handling. Utf8Decoder::isWellFormed is checked against the standard's definition,
 * then every way JUCE builds a String from bytes must give strictly well-formed UTF-8 that stays
 * so when walked. The iconv-based isStrictUtf8 is the reference check. Each input pairs raw bytes
 * with the text expected to be kept, where each byte of a malformed sequence becomes one U+FFFD.
 * The last part checks replaceCharacters when its arguments hold more characters after cleaning
 * than the bytes seem to spell.
 */
#include "shell/Utf8Decoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <iconv.h>

// UTF-8 as its standard defines it: what JUCE's own check takes besides (overlong forms, encoded surrogates)
// decodes to other characters than the bytes spell, or to none.
TEST(Utf8Decoder, TakesWellFormedUtf8Only)
{
    struct Case
    {
        char const* what;
        std::string bytes;
        bool wellFormed;
    };
    // The well-formed cases include the empty string and the boundary values their labels name.
    // The malformed ones cover every kind of bad input the labels list: overlong forms,
    // surrogates, values above U+10FFFF, invalid lead bytes, truncation, stray continuation bytes
    // and Latin-1 text.
    Case const cases[]{
        {"nothing", "", true},
        {"1-byte characters, controls among them", "a\t\x01\x7F", true},
        {"a 2-byte character", "\xC3\xA9", true},
        {"a 3-byte character", "\xE2\x9C\x93", true},
        {"the last character before the surrogates", "\xED\x9F\xBF", true},
        {"a 4-byte character", "\xF0\x9F\x98\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"an overlong 2-byte '/'", "p\xC0\xAF", false},
        {"an overlong 2-byte form with C1", "\xC1\xBF", false},
        {"an overlong 3-byte form", "\xE0\x80\xAF", false},
        {"an overlong 4-byte form", "\xF0\x80\x80\xAF", false},
        {"a high surrogate", "\xED\xA0\x80", false},
        {"a low surrogate", "\xED\xBF\xBF", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a lead byte past F4", "\xF5\x80\x80\x80", false},
        {"FF FE", "\xFF\xFE", false},
        {"a 2-byte character cut short", "\xC3", false},
        {"a 3-byte character cut short", "\xE2\x9C", false},
        {"a 4-byte character cut short", "\xF0\x9F\x98", false},
        {"a stray continuation byte", "a\x80", false},
        {"Latin-1", "Presets \xA9 2009", false},
    };
    // The label goes into each failure message so the failing case can be told apart.
    for (auto const& c : cases)
        EXPECT_EQ(Utf8Decoder::isWellFormed(c.bytes), c.wellFormed) << c.what;
}

namespace utf8_decoder_test
{
// The system's own decoder, strict as the standard: it refuses overlong forms, surrogates and values past
// U+10FFFF.
bool isStrictUtf8(std::string const& bytes)
{
    // Converting to UTF-32LE makes iconv check every sequence; the converter is opened and closed
    // on each call.
    auto const converter = iconv_open("UTF-32LE", "UTF-8");
    auto* in = const_cast<char*>(bytes.data());
    auto inLeft = bytes.size();
    // Four output bytes per input byte is always enough, since each input byte yields at most one
    // four-byte UTF-32 unit; an empty input converts nothing and counts as well formed.
    std::string out(bytes.size() * 4, '\0');
    auto* outPointer = out.data();
    auto outLeft = out.size();
    auto const converted = iconv(converter, &in, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    // iconv returns (size_t)-1 on a malformed or unfinished sequence, and inLeft of zero also
    // requires that every input byte was consumed.
    return converted != static_cast<std::size_t>(-1) && inLeft == 0;
}

// The UTF-8 bytes of U+FFFD, the replacement character each refused byte becomes.
std::string const fffd = "\xEF\xBF\xBD";
std::string const emoji = "\xF0\x9F\x98\x80";

// Builds count replacement characters, for example 2 for an overlong pair of bytes.
std::string replacements(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += fffd;
    return text;
}

// Concatenates part count times, to build long runs of input.
std::string repeated(std::string const& part, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}
} // namespace utf8_decoder_test

// JUCE's String is patched to keep only well-formed UTF-8: without it, an overlong form overflows the String
// where it is made or at its first walk (a heap overflow under AddressSanitizer, an abort in a plain build).
// Every builder that takes bytes as UTF-8 gives the same text, and every walk after it stays within it.
TEST(Utf8Decoder, EveryStringJuceMakesOfBytesIsWellFormed)
{
    using namespace utf8_decoder_test;
    struct Input
    {
        char const* what;
        std::string bytes;
        std::string kept;
    };
    // kept is the text expected from each input. A malformed sequence becomes one U+FFFD per byte,
    // so p followed by an overlong pair becomes p and two replacements, and 24 such pairs become
    // 48. Well-formed characters, U+FFFD among them, pass through unchanged.
    Input const inputs[]{
        {"ASCII", "plain", "plain"},
        {"1- to 4-byte characters", "a\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80",
         "a\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80"},
        {"an overlong 2-byte '/'", "p\xC0\xAF", "p" + replacements(2)},
        {"an overlong 2-byte form with C1", "\xC1\xBFz", replacements(2) + "z"},
        {"an overlong 3-byte form", "\xE0\x80\xAF", replacements(3)},
        {"an overlong 4-byte form", "\xF0\x80\x80\xAF", replacements(4)},
        {"a high surrogate", "x\xED\xA0\x80", "x" + replacements(3)},
        {"a low surrogate", "\xED\xBF\xBFx", replacements(3) + "x"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", replacements(4)},
        {"a 5-byte lead", "\xF8\x88\x80\x80\x80", replacements(5)},
        {"a 6-byte lead", "\xFC\x84\x80\x80\x80\x80", replacements(6)},
        {"FE and FF", "\xFF\xFE.f", replacements(2) + ".f"},
        {"a 3-byte character cut short", "\xE2\x9Cx", replacements(2) + "x"},
        {"a 4-byte character cut at the end", "a\xF0\x9F\x98", "a" + replacements(3)},
        {"a stray continuation byte", "a\x80z", "a" + fffd + "z"},
        {"Latin-1", "Presets \xA9 2009", "Presets " + fffd + " 2009"},
        {"24 overlong pairs", "p" + repeated("\xC0\xAF", 24), "p" + replacements(48)},
        {"U+FFFD itself", fffd + "q", fffd + "q"},
        {"a run of 4-byte characters, the first and last values among them",
         "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\xF1\x80\x80\x80\xF3\xBF\xBF\xBF" + repeated(emoji, 3) + "a",
         "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\xF1\x80\x80\x80\xF3\xBF\xBF\xBF" + repeated(emoji, 3) + "a"},
        {"a run of 4-byte characters with each fault in it",
         emoji + "\xF0\x8F\xBF\xBF" + emoji + "\xF4\x90\x80\x80" + emoji + "\xF7\xBF\xBF\xBF" + emoji +
             "\xF0\x80\x80\xAF" + emoji + "\xF0\x9F\x98" + emoji + "\x80" + emoji + emoji,
         emoji + replacements(4) + emoji + replacements(4) + emoji + replacements(4) + emoji +
             replacements(4) + emoji + replacements(3) + emoji + fffd + emoji + emoji},
        {"each form with more bytes after it",
         "\xE0\x80\xAF\xED\xA0\x80\xF4\x90\x80\x80\xF0\x80\x80\xAF\xE2\x9Cx\xF8\x88\x80\x80\x80\xC1\xBF\xC3"
         "\xA9\xF0"
         "\x9F\x98\x80\xE2\x9C\x93\x80tail",
         replacements(14) + fffd + fffd + "x" + replacements(7) + "\xC3\xA9\xF0\x9F\x98\x80\xE2\x9C\x93" +
             fffd + "tail"},
    };

    // A temporary file name is turned into a folder that holds the file the file-reading builders
    // load.
    auto const folder = juce::File::createTempFile("strings");
    ASSERT_TRUE(folder.createDirectory());
    struct Builder
    {
        char const* what;
        std::function<juce::String(std::string const&)> make;
        bool keepsExactly; // false: JUCE reads bytes its own looser check refuses as Windows-1252
        // The text expected of what the String keeps of the bytes; none: that text itself.
        std::function<std::string(std::string const&)> expected = {};
    };
    // Rewrites the same file, named text, with each input's bytes and returns it.
    auto const inFile = [&](std::string const& bytes)
    {
        auto const file = folder.getChildFile("text");
        EXPECT_TRUE(file.replaceWithData(bytes.data(), bytes.size()));
        return file;
    };
    // Each builder turns raw bytes into a String by one JUCE path; those with keepsExactly false
    // are only checked for well-formed output, not for the kept text.
    Builder const builders[]{
        {"String (CharPointer_UTF8)",
         [](auto const& b) { return juce::String(juce::CharPointer_UTF8(b.c_str())); }, true},
        {"fromUTF8 without a size", [](auto const& b) { return juce::String::fromUTF8(b.c_str()); }, true},
        {"fromUTF8 with a size",
         [](auto const& b) { return juce::String::fromUTF8(b.data(), static_cast<int>(b.size())); }, true},
        {"String (start, end)",
         [](auto const& b) {
             // Built from a start and an end pointer, so the size bounds the bytes rather than a
             // terminating zero.
             return juce::String(juce::CharPointer_UTF8(b.data()),
                                 juce::CharPointer_UTF8(b.data() + b.size()));
         },
         true},
        {"String with a character limit",
         [](auto const& b) { return juce::String(juce::CharPointer_UTF8(b.c_str()), b.size()); }, true},
        {"String (std::string)", [](auto const& b) { return juce::String(b); }, true},
        {"String (StringRef)",
         [](auto const& b) { return juce::String(juce::StringRef(juce::CharPointer_UTF8(b.c_str()))); },
         true},
        {"appended",
         [](auto const& b)
         {
             juce::String text;
             // Appending a C string must clean the bytes just as building one does.
             text += b.c_str();
             return text;
         },
         true},
        {"Utf8Decoder::decode", [](auto const& b) { return Utf8Decoder::decode(b); }, true},
        {"MemoryBlock::toString",
         [](auto const& b) { return juce::MemoryBlock(b.data(), b.size()).toString(); }, true},
        {"createStringFromData",
         [](auto const& b)
         { return juce::String::createStringFromData(b.data(), static_cast<int>(b.size())); },
         false},
        {"replace, the text inserted",
         [](auto const& b) { return juce::String("x/y").replace("/", b.c_str()); }, true,
         [](auto const& kept) { return "x" + kept + "y"; }},
        {"replace, the text replaced",
         [](auto const& b) { return juce::String::fromUTF8(b.c_str()).replace(b.c_str(), "/"); }, true,
         [](auto const&) { return std::string("/"); }},
        {"replaceFirstOccurrenceOf",
         [](auto const& b) { return juce::String("x/y").replaceFirstOccurrenceOf("/", b.c_str()); }, true,
         [](auto const& kept) { return "x" + kept + "y"; }},
        {"replaceSection", [](auto const& b) { return juce::String("xy").replaceSection(1, 0, b.c_str()); },
         true, [](auto const& kept) { return "x" + kept + "y"; }},
        {"replaceCharacters",
         [](auto const& b)
         {
             // Maps each kept character to itself, so the result equals the kept text.
             auto const kept = juce::String::fromUTF8(b.c_str());
             return kept.replaceCharacters(kept, b.c_str());
         },
         true},
        {"repeatedString", [](auto const& b) { return juce::String::repeatedString(b.c_str(), 2); }, true,
         [](auto const& kept) { return kept + kept; }},
        {"joinIntoString's separator",
         [](auto const& b) { return juce::StringArray("x", "y").joinIntoString(b.c_str()); }, true,
         [](auto const& kept) { return "x" + kept + "y"; }},
        {"Identifier (const char*)", [](auto const& b) { return juce::Identifier(b.c_str()).toString(); },
         true},
        {"Identifier (start, end)",
         [](auto const& b)
         {
             return juce::Identifier(juce::CharPointer_UTF8(b.data()),
                                     juce::CharPointer_UTF8(b.data() + b.size()))
                 .toString();
         },
         true},
        {"the string pool, given a StringRef",
         [](auto const& b)
         {
             // Goes through the same global pool that every Identifier uses, which the checks
             // below depend on.
             return juce::StringPool::getGlobalPool().getPooledString(
                 juce::StringRef(juce::CharPointer_UTF8(b.c_str())));
         },
         true},
        {"loadFileAsString", [&](auto const& b) { return inFile(b).loadFileAsString(); }, false},
        {"readLines",
         [&](auto const& b)
         {
             juce::StringArray lines;
             inFile(b + "\nnext").readLines(lines);
             // The extra line after the bytes makes the input the first of two lines, so lines[0]
             // holds just the built text.
             return lines[0];
         },
         false},
    };

    // The pool behind every Identifier searches the names it keeps in order: a name pooled out of its place
    // hides others, and the same name then makes another Identifier.
    juce::NamedValueSet names;
    // Names set before any builder runs, one of them not ASCII; each must still be findable after
    // every String built.
    auto const pooledNames = {"alpha", "middle", "zulu", "\xC3\xA9t\xC3\xA9"};
    for (auto const* name : pooledNames)
        names.set(name, 1);

    for (auto const& builder : builders)
    {
        for (auto const& input : inputs)
        {
            SCOPED_TRACE(std::string(builder.what) + ", " + input.what);
            auto const text = builder.make(input.bytes);
            // Every builder's result must pass the strict reference check, whatever it kept.
            EXPECT_TRUE(isStrictUtf8(text.toStdString()));
            if (builder.keepsExactly)
            {
                // Builders with an expected function wrap or replace the kept text, for example x,
                // then kept, then y for the insertion builders.
                EXPECT_EQ(text.toStdString(), builder.expected ? builder.expected(input.kept) : input.kept);
            }
            // After each build, an Identifier made twice from a pooled name must still compare
            // equal, and the set must still find that name.
            for (auto const* name : pooledNames)
            {
                EXPECT_EQ(juce::Identifier(name), juce::Identifier(name)) << name;
                EXPECT_TRUE(names.contains(name)) << name;
            }
            // Walks into the text from an offset, from a search result and through a file path's
            // name part; each result must also be well formed.
            for (auto const& walked : {text.substring(1), text.fromFirstOccurrenceOf("p", false, false),
                                       juce::File("/folder/" + text).getFileName()})
                EXPECT_TRUE(isStrictUtf8(walked.toStdString())) << walked;
        }
    }
    // Removes the folder and the file written in it.
    folder.deleteRecursively();

    // Bytes a String keeps as more characters than JUCE reads in them: each character replaced maps to the
    // one at its place in the replacement as the Strings made of the two hold them, and one with none there
    // stays.
    struct Call
    {
        char const* what;
        std::function<juce::String()> make;
        std::string made;
    };
    // In each call below the cleaned character set is longer than the bytes suggest, since each
    // byte of a cut or overlong sequence becomes its own U+FFFD.
    Call const calls[]{
        {"replaceCharacters, 20 cut sequences before a character",
         [] {
             // The set holds 20 cut pairs, which become 40 replacement characters, then a at index
             // 40. The 21 replacement letters have nothing at that index, so a stays and bab is
             // unchanged. With 2 pairs, a sits at index 4, past XYZ's three letters.
             return juce::String("bab").replaceCharacters(repeated("\xE2\x82", 20) + "a",
                                                          "ABCDEFGHIJKLMNOPQRSTU");
         },
         "bab"},
        {"replaceCharacters, 2 cut sequences before a character",
         [] { return juce::String("bab").replaceCharacters(repeated("\xE2\x82", 2) + "a", "XYZ"); }, "bab"},
        {"replaceCharacters, an overlong form before a character",
         []
         { return juce::String::fromUTF8((fffd + "b\x01").c_str()).replaceCharacters("\xC0\xAF\x01", "XY"); },
         "Xb\x01"},
    };
    // In the third call the set becomes two U+FFFD and the 0x01 byte. U+FFFD maps through its
    // first match to X, and 0x01, at index 2, has no partner in XY and stays, giving X, b, 0x01.
    for (auto const& call : calls)
        EXPECT_EQ(call.make().toStdString(), call.made) << call.what;
}
