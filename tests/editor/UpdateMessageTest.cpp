/*
 * Checks that UpdateMessage::toDialogText keeps well-formed links as link regions and lets every
 * other character show as written. It parses the result with RegionParser and compares the text
 * from shownOfMarkup.
 */
#include "editor/UpdateMessage.h"

#include "ui/elements/RegionParser.h"
#include "ui/support/MarkupText.h"

#include <gtest/gtest.h>

TEST(UpdateMessage, KeepsWellFormedLinksAndShowsEveryOtherCharacter)
{
    struct Case
    {
        char const* message;
        char const* shown;
        int links;
    };
    // Stray bars, brackets, an unclosed bracket and carets stay literal; in the nested case the
    // outer "[a" shows as typed while the inner link still counts; an empty message gives empty
    // text and no links.
    Case const cases[] = {
        {"Version 2.1 is out: [see what's new|link|https://morvane.example/new].",
         "Version 2.1 is out: see what's new.", 1},
        {"a|b and c]d", "a|b and c]d", 0},
        {"x[y never closed", "x[y never closed", 0},
        {"[a[b|link|https://x.example] tail", "[ab tail", 1},
        {"50^% off ^", "50^% off ^", 0},
        {"", "", 0},
    };
    for (auto const& c : cases)
    {
        auto const text = UpdateMessage::toDialogText(c.message);
        EXPECT_EQ(shownOfMarkup(text), c.shown) << c.message;
        auto const regions = RegionParser::parse(text);
        auto const links = std::count_if(regions.begin(), regions.end(),
                                         [](auto const& region) { return region.kind == "link"; });
        EXPECT_EQ(links, c.links) << c.message;
    }
}
