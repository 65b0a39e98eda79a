/*
 * Checks how TextDeclaration::format fills {name} placeholders in a text read from a one-entry
 * table. Every occurrence of a supplied name is replaced, and placeholders with no value stay as
 * written. Inserted values are not scanned again, and replacement positions stay right after
 * multibyte UTF-8 characters.
 */
#include "services/TextDeclaration.h"
#include "services/StandardTextManager.h"

#include <gtest/gtest.h>

namespace text_declaration_test
{
namespace
{
struct Table
{
    explicit Table(const char* text)
    {
        // The table text is an id line followed by that id's indented text.
        manager.initialise({TextSourceKind::Text, juce::String::fromUTF8(text)}, false);
    }

    StandardTextManager manager;
    // Declared after manager, so manager is built first because members are initialised in
    // declaration order.
    TextDeclaration greeting{manager, "greeting", {"name"}};
};
} // namespace

TEST(TextDeclaration, FillsEveryPlaceholderOfAName)
{
    const Table table("greeting\n    Hello {name}, {name}!");
    EXPECT_EQ(table.greeting.format({{"name", "Ann"}}), "Hello Ann, Ann!");
}

TEST(TextDeclaration, LeavesPlaceholdersWithoutAValueAsWritten)
{
    const Table table("greeting\n    Hello {name}, {other}!");
    EXPECT_EQ(table.greeting.format({}), "Hello {name}, {other}!");
    EXPECT_EQ(table.greeting.format({{"other", "Bob"}}), "Hello {name}, Bob!");
}

TEST(TextDeclaration, InsertsValuesWithoutScanningThem)
{
    const Table table("greeting\n    {name} and {other}");
    // The value for name holds {other}, yet it stays literal: only placeholders in the table's own
    // text are replaced.
    EXPECT_EQ(table.greeting.format({{"name", "{other}"}, {"other", "X"}}), "{other} and X");
}

TEST(TextDeclaration, ReplacesAfterNonAsciiCharactersAtTheRightPlace)
{
    const Table table("greeting\n    \xC3\xA9t\xC3\xA9 {name} \xE2\x82\xAC{name}");
    EXPECT_EQ(table.greeting.format({{"name", "Ann"}}),
              juce::String::fromUTF8("\xC3\xA9t\xC3\xA9 Ann \xE2\x82\xAC"
                                     "Ann"));
}
} // namespace text_declaration_test
