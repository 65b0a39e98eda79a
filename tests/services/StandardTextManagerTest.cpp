/*
 * Tests the text table parser and its manager. Identifiers start at column 0, and the lines
 * indented by four spaces or a tab under them are text, joined by single spaces. The tests cover
 * escapes, {@id} references, placeholders, error messages with line numbers, debug mode, file
 * reloading and the fallback to the embedded table. The other tests check behaviour under
 * concurrent initialise and reload. Table declares texts against its own manager before loading,
 * so every test starts from a fresh manager.
 */
#include "services/StandardTextManager.h"
#include "services/TextDeclaration.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace
{
// A manager with declarations of its own, loaded from a text source.
struct Table
{
    // Ids are declared in the given order. A repeated id gives a second declaration, and
    // operator[] only ever returns the first one.
    Table(std::initializer_list<const char*> ids)
    {
        for (const auto* id : ids)
            declare(id);
    }

    // Each declaration sits in its own unique_ptr, so its address stays fixed while the vector
    // grows. The manager's getTexts exposes these addresses. Returns *this so that declare calls
    // can be chained.
    Table& declare(const char* id, const juce::StringArray& argumentNames = {})
    {
        texts.push_back(std::make_unique<TextDeclaration>(*manager, id, argumentNames));
        return *this;
    }

    // The source bytes are read as UTF-8 with an explicit byte count and handed to the manager as
    // a Text source.
    Table& load(const std::string& source, bool debugMode = false)
    {
        manager->initialise({TextSourceKind::Text, juce::String::fromUTF8(source.data(), (int)source.size())},
                            debugMode);
        return *this;
    }

    // Does a linear search by id. An unknown id throws, so a misspelt id fails the test instead of
    // reading some other text.
    const TextDeclaration& operator[](const char* id) const
    {
        for (const auto& text : texts)
            if (text->getId() == id)
                return *text;
        throw std::out_of_range(id);
    }

    // Members are destroyed in reverse order, so the declarations, which hold the manager, go
    // before it.
    std::unique_ptr<StandardTextManager> manager = std::make_unique<StandardTextManager>();
    std::vector<std::unique_ptr<TextDeclaration>> texts;
};

juce::String utf8(const char* text)
{
    return juce::String::fromUTF8(text);
}

// name becomes the test-name suffix. errors must match the manager's list exactly and in the same
// order.
struct ParseCase
{
    const char* name;
    std::string source;
    const char* id;
    const char* expected;
    std::vector<const char*> errors;
};

class TextTableParsing : public ::testing::TestWithParam<ParseCase>
{
};
} // namespace

// a, b and one are always declared, so references to them resolve. Adding c.id may declare a
// second "a", which operator[] ignores.
TEST_P(TextTableParsing, ResolvesTheTextAndReportsEveryProblem)
{
    const auto& c = GetParam();
    Table table{"a", "b", "one", c.id};
    table.load(c.source);
    EXPECT_EQ(table[c.id].getText(), utf8(c.expected));
    juce::StringArray expectedErrors;
    for (const auto* error : c.errors)
        expectedErrors.add(error);
    // When the lists differ, the actual errors are printed one per line.
    EXPECT_EQ(table.manager->getErrors(), expectedErrors) << table.manager->getErrors().joinIntoString("\n");
}

// Some cases show that a three-space indent is not text and is reported as "Expecting text ID".
// Each text line under a malformed identifier repeats that error. The first definition of an id
// wins, and escapes are applied after references are inserted. Unresolved references stay literal,
// for example a cycle leaves "AB{@a}". Byte escapes are combined into one UTF-8 character, and
// \x00 or non-hex digits end the text, so "ab\xZZcd" gives "ab".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTableParsing,
    ::testing::Values(
        ParseCase{"IdentifierWithoutText", "a\nb\n    B", "a", "", {}},
        ParseCase{"TabIndent", "a\n\tA", "a", "A", {}},
        ParseCase{"JoinsLinesWithOneSpace", "a\n    first  \n\n    second", "a", "first second", {}},
        ParseCase{"NoSpaceAfterEscapedBreak", "a\n    a\\n\n    b\\t\n    c", "a", "a\nb\tc", {}},
        ParseCase{"IndentedCommentInsideEntry", "a\n    x\n  # note\n    y", "a", "x y", {}},
        ParseCase{"HashNeedsAnEscape", "a\n    \\x23 one", "a", "# one", {}},
        ParseCase{"ThreeSpacesEndTheEntry",
                  "a\n    A\n   stray\nb\n    B",
                  "a",
                  "A",
                  {"[line:3] PARSE ERROR: Expecting text ID"}},
        ParseCase{"TextAfterAnInvalidIdentifier",
                  "bad id\n    text\n    more\na\n    A",
                  "a",
                  "A",
                  {"[line:1] PARSE ERROR: Expecting text ID", "[line:2] PARSE ERROR: Expecting text ID",
                   "[line:3] PARSE ERROR: Expecting text ID"}},
        ParseCase{"DigitFirstIsNoIdentifier",
                  "1a\n    x",
                  "a",
                  "",
                  {"[line:1] PARSE ERROR: Expecting text ID", "[line:2] PARSE ERROR: Expecting text ID"}},
        ParseCase{"TrailingWhiteSpaceAfterIdentifier", "a \t\n    A", "a", "A", {}},
        ParseCase{"FirstDefinitionWins",
                  "one\n    Text\none\n    Other",
                  "one",
                  "Text",
                  {"[line:3] PARSE ERROR: ID defined twice: one"}},
        ParseCase{"TwoReferences", "a\n    {@b}{@one}\nb\n    B\none\n    1", "a", "B1", {}},
        ParseCase{"ReferenceInText", "a\n    x {@b} y\nb\n    B", "a", "x B y", {}},
        ParseCase{"EscapedReference", "a\n    \\{@b}\nb\n    B", "a", "{@b}", {}},
        ParseCase{"EscapesApplyAgainAfterInsertion", "a\n    {@b}\nb\n    \\\\{", "a", "{", {}},
        ParseCase{"SelfReference", "a\n    x{@a}", "a", "x{@a}", {"Unresolved text reference: a."}},
        ParseCase{"UnknownReference", "a\n    {@zz}", "a", "{@zz}", {"Unresolved text reference: zz."}},
        ParseCase{
            "ReferenceCycle", "a\n    A{@b}\nb\n    B{@a}", "a", "AB{@a}", {"Unresolved text reference: a."}},
        ParseCase{"ByteEscape", "a\n    \\x41", "a", "A", {}},
        ParseCase{"TwoByteEscapesFormOneCharacter", "a\n    caf\\xC3\\xA9", "a", "caf\xC3\xA9", {}},
        ParseCase{"ZeroByteEndsTheText", "a\n    ab\\x00cd", "a", "ab", {}},
        ParseCase{"NonHexDigitsAddNothing", "a\n    ab\\xZZcd", "a", "ab", {}},
        ParseCase{"OtherEscapes", "a\n    \\{x\\} \\\"q\\\"", "a", "{x} \"q\"", {}},
        ParseCase{"CarriageReturnLineFeed", "a\r\n    A\r\n    B\r\nb\r\n    C", "a", "A B", {}},
        ParseCase{"LoneCarriageReturn", "a\r    A\rb\r    B", "b", "B", {}},
        ParseCase{"InvalidUtf8", "a\n    x\xFF\xC3", "a", "x\xEF\xBF\xBD\xEF\xBF\xBD", {}},
        ParseCase{"EmptySource", "", "a", "", {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(StandardTextManager, SurvivesHugeLinesAndDeepReferenceChains)
{
    const std::string longName(200000, 'n');
    std::string source;
    for (const auto* line : {"\n", "-\na\n    {@", "x}\n    {", "}\n"})
        source.append(longName).append(line);
    for (int i = 0; i < 2000; ++i)
        source.append("c")
            .append(std::to_string(i))
            .append("\n    {@c")
            .append(std::to_string(i + 1))
            .append("}\n");

    Table table{"a", "c0"};
    table.load(source);
    EXPECT_TRUE(table["a"].getText().startsWith("{@n"));
    // Only the braced long name counts as a placeholder. The unresolved {@...} reference does not.
    EXPECT_EQ(table["a"].getPlaceholders().size(), 1u);
    EXPECT_TRUE(table["c0"].getText().startsWith("{@c"));
    const auto& errors = table.manager->getErrors();
    EXPECT_EQ(errors[0], "[line:2] PARSE ERROR: Expecting text ID");
    EXPECT_TRUE(errors.contains("Unresolved text reference: " + juce::String(longName + "x") + "."));
}

// The escaped \{name} becomes the placeholder "name", while the run after the escaped backslash is
// not counted. In b the multi-byte character counts as one position, so "{n}" starts at 1 and
// spans 3, braces included.
TEST(StandardTextManager, FindsPlaceholdersAfterUnescaping)
{
    Table table{"a", "b"};
    table.load("a\n    \\{name} \\\\{not}\nb\n    \xC3\xA9{n}");
    const auto a = table["a"].getPlaceholders();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].name, "name");
    const auto b = table["b"].getPlaceholders();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].start, 1);
    EXPECT_EQ(b[0].length, 3);
}

// Before any load, texts read as empty. In debug mode an id with an empty or absent text reads as
// "#" plus the id. isFound tells an id present in the table (b) from one missing from it.
TEST(StandardTextManager, ReadsMissingTextsAsEmptyOrAsTheirIdInDebugMode)
{
    Table plain{"a", "missing"};
    EXPECT_EQ(plain["a"].getText(), "");
    plain.load("a\n    A");
    EXPECT_FALSE(plain["missing"].isFound());
    EXPECT_EQ(plain["missing"].getText(), "");

    Table debug{"a", "b", "missing"};
    debug.load("a\n    A\nb", true);
    EXPECT_TRUE(debug.manager->isDebugMode());
    EXPECT_EQ(debug["a"].getText(), "A");
    EXPECT_EQ(debug["b"].getText(), "#b");
    EXPECT_TRUE(debug["b"].isFound());
    EXPECT_EQ(debug["missing"].getText(), "#missing");
    EXPECT_FALSE(debug["missing"].isFound());
}

// A declaration created after loading still gets its text. getTexts lists texts in registration
// order.
TEST(StandardTextManager, ResolvesADeclarationRegisteredAfterLoading)
{
    Table table{"a"};
    table.load("a\n    A\nlate\n    L");
    const TextDeclaration late(*table.manager, "late");
    EXPECT_EQ(late.getText(), "L");
    const auto registered = table.manager->getTexts();
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[0]->getId(), "a");
    EXPECT_EQ(registered[1], &late);
}

// Before a table is loaded, the check fails without recording errors. After loading, the errors
// come in a fixed order: unused ids, then declared ids missing from the table together with their
// argument names, then per-text mismatches. A placeholder such as z that appears twice is listed
// once.
TEST(StandardTextManager, ChecksTheTableAgainstTheDeclarations)
{
    Table table{"plain"};
    table.declare("filled", {"x", "y"}).declare("absent", {"p", "q"});
    EXPECT_FALSE(table.manager->checkReplacements());
    EXPECT_TRUE(table.manager->getErrors().isEmpty());

    table.load("plain\n    P\nfilled\n    {x} {z} {z}\nunused\n    U\nspare");
    EXPECT_FALSE(table.manager->checkReplacements());
    EXPECT_EQ(table.manager->getErrors(),
              juce::StringArray({"Unused Texts:\n    unused\n    spare", "Missing Texts:\n    absent(p, q)",
                                 "Replacement mismatch: filled\n    - missing: y\n    - undeclared: z"}));

    Table matching{};
    matching.declare("filled", {"x"});
    matching.load("filled\n    {x}");
    EXPECT_TRUE(matching.manager->checkReplacements());
}

// loadTexts leaves a Text source as it was, but re-reads a File source from disk.
TEST(StandardTextManager, ReloadsOnlyAFileSource)
{
    Table text{"a"};
    text.load("a\n    A");
    text.manager->loadTexts();
    EXPECT_EQ(text["a"].getText(), "A");

    const juce::TemporaryFile file(".txt");
    ASSERT_TRUE(file.getFile().replaceWithText("a\n    First"));
    Table fromFile{"a"};
    fromFile.manager->initialise({TextSourceKind::File, file.getFile().getFullPathName()}, false);
    EXPECT_EQ(fromFile["a"].getText(), "First");
    ASSERT_TRUE(file.getFile().replaceWithText("a\n    Second"));
    fromFile.manager->loadTexts();
    EXPECT_EQ(fromFile["a"].getText(), "Second");
    EXPECT_TRUE(fromFile.manager->getErrors().isEmpty());
}

// sizeof minus one drops the literal's terminator, so the file holds four zero-separated lines.
TEST(StandardTextManager, EndsLinesAtZeroBytesOfAFile)
{
    const juce::TemporaryFile file(".txt");
    const char bytes[] = "a\0    A\0b\0    B";
    ASSERT_TRUE(file.getFile().replaceWithData(bytes, sizeof(bytes) - 1));
    Table table{"a", "b"};
    table.manager->initialise({TextSourceKind::File, file.getFile().getFullPathName()}, false);
    EXPECT_EQ(table["a"].getText(), "A");
    EXPECT_EQ(table["b"].getText(), "B");
}

// The embedded table is expected to define loadPresetSuccess as "Preset loaded.". The /dev/zero
// case requires initialise to return with the error rather than read forever.
TEST(StandardTextManager, FallsBackToTheEmbeddedTableWhenTheFileIsUnreadable)
{
    const auto missing =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("no-such-texts.txt");
    // Missing, a folder, and a device that never ends.
    for (const auto& path : {missing.getFullPathName(), missing.getParentDirectory().getFullPathName(),
                             juce::String("/dev/zero")})
    {
        Table table{"loadPresetSuccess"};
        table.manager->initialise({TextSourceKind::File, path}, false);
        EXPECT_EQ(table.manager->getErrors(),
                  juce::StringArray("TextsFilePath preferences key exists, but the file is not readable. "
                                    "Using internal texts as fallback."));
        EXPECT_EQ(table["loadPresetSuccess"].getText(), "Preset loaded.");
    }
}

// Eight threads race through check-then-initialise with a default source. No errors and the
// embedded text show that a single initialisation took effect.
TEST(StandardTextManager, InitialisesOnceWhenInstancesStartOnSeveralThreads)
{
    Table table{"loadPresetSuccess"};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back(
            [&table]
            {
                if (!table.manager->isInitialised())
                    table.manager->initialise({}, false);
            });
    for (auto& thread : threads)
        thread.join();
    EXPECT_TRUE(table.manager->isInitialised());
    EXPECT_EQ(table["loadPresetSuccess"].getText(), "Preset loaded.");
    EXPECT_TRUE(table.manager->getErrors().isEmpty());
}

// The reader formats the text in a loop while the main thread reloads the file 200 times. A
// failing ASSERT only leaves the lambda, so done still ends the loop.
TEST(StandardTextManager, ReadersOnOtherThreadsSeeWholeTextsDuringAReload)
{
    const juce::TemporaryFile file(".txt");
    ASSERT_TRUE(file.getFile().replaceWithText("a\n    Hello {name}"));
    Table table{};
    table.declare("a", {"name"});
    table.manager->initialise({TextSourceKind::File, file.getFile().getFullPathName()}, false);

    std::atomic<bool> done{false};
    std::thread reader(
        [&]
        {
            while (!done)
                ASSERT_EQ(table["a"].format({{"name", "Ann"}}), "Hello Ann");
        });
    for (int i = 0; i < 200; ++i)
        table.manager->loadTexts();
    done = true;
    reader.join();
}
