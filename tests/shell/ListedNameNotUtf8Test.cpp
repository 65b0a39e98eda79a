#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <filesystem>
#include <fstream>

// Defined with JUCE's patched listing (juce_linux_CommonFile.cpp); JUCE's headers stay as they are.
namespace juce
{
bool isListedNameNotUtf8(File const& file);
}

// A listing shows a name whose bytes are not UTF-8 with U+FFFD for each stray byte: the file so shown, and
// any path below such a folder, stands for that name. A name that is U+FFFD in UTF-8, on the disk or not,
// does not, nor does one that an entry on the disk decodes to from well-formed bytes beside the stray ones.
TEST(ListedNameNotUtf8, IsToldByTheBytesOfTheEntryTheNameStandsFor)
{
    juce::TemporaryFile const temporary;
    auto const folder = temporary.getFile();
    ASSERT_TRUE(folder.createDirectory().wasOk());
    std::filesystem::path const root(folder.getFullPathName().toStdString());
    for (auto const* file : {"Presets \xA9 2009.fxp", "p\xC0\xAF", "both\xFF", "both\xEF\xBF\xBD"})
        std::ofstream(root / file) << "x";
    for (auto const* subfolder : {"d\xE9", "a\xEF\xBF\xBD"})
        ASSERT_TRUE(std::filesystem::create_directory(root / subfolder));
    auto const fffd = juce::String::fromUTF8("\xEF\xBF\xBD");

    struct Case
    {
        char const* what;
        juce::String path;
        bool listedNotUtf8;
    };
    Case const cases[] = {
        {"a Latin-1 file", "Presets " + fffd + " 2009.fxp", true},
        {"an overlong pair", "p" + fffd + fffd, true},
        {"a Latin-1 folder", "d" + fffd, true},
        {"a path below a Latin-1 folder", "d" + fffd + "/x/y.fxp", true},
        {"stray bytes beside a name in UTF-8 that decodes the same", "both" + fffd, false},
        {"a folder in UTF-8 holding U+FFFD", "a" + fffd, false},
        {"a missing file in that folder", "a" + fffd + "/gone.fxp", false},
        {"a missing name holding U+FFFD", "gone" + fffd, false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(juce::isListedNameNotUtf8(folder.getChildFile(c.path)), c.listedNotUtf8) << c.what;
    EXPECT_FALSE(juce::isListedNameNotUtf8(juce::File()));
    std::filesystem::remove_all(root);
}
