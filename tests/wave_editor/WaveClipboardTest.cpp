/*
 * Tests the wave clipboard's JSON format, its file and its rereading rules. parse is checked
 * against a table of accepted and refused texts; the fixture points the application data folder at
 * a scoped folder, and each fixture test first checks that the clipboard's file lies inside it.
 * The file tests cover a copy read back by a second instance, rereading only when the file's
 * modification time advances, refusing malformed, oversized, deeply nested or non-regular files, a
 * failed write, a home folder whose name is not UTF-8, and the clipboard held by SharedObjects.
 */
#include "wave_editor/WaveClipboard.h"

#include "instance/SharedObjects.h"
#include "services/StateDocumentLimits.h"
#include "state/WaveTestSupport.h"
#include "support/ScopedApplicationDataFolder.h"
#include "support/ScopedFifo.h"
#include "support/ScopedHomeNamed.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace wave_clipboard_test
{
namespace
{
constexpr int soft = WavePoint::soft;
constexpr int medium = WavePoint::medium;
constexpr int hard = WavePoint::hard;

// The head members come before "points"; fileWith("") gives {"version": 1, "waveSize": 8192,
// "points": []}.
juce::String fileWith(juce::String const& points,
                      juce::String const& head = R"("version": 1, "waveSize": 8192)")
{
    return "{" + head + R"(, "points": [)" + points + "]}";
}

// One point, after a member holding arrays nested that deep inside the root object.
juce::String fileNestedTo(int depth)
{
    // The root object counts as one level, so depth − 1 arrays make depth levels in all: depth 3
    // gives "extra": [[]].
    auto const arrays = depth - 1;
    return fileWith(R"({"x": 100, "y": 0.5, "f": 3})", R"("version": 1, "waveSize": 8192, "extra": )" +
                                                           juce::String::repeatedString("[", arrays) +
                                                           juce::String::repeatedString("]", arrays));
}

// One point after as many distinct members as a mebibyte holds ("abc":0, eight bytes each): the parser's time
// grows with the square of their count.
juce::String fileWithAWideObject()
{
    juce::String const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    juce::StringArray members;
    // Each name takes three characters from the 62 letters by i % 62, i / 62 % 62 and i / 3844, so
    // all 131,000 names differ (62³ is 238,328); at 8 bytes each they fill 1,048,000 bytes.
    for (int i = 0; i < 131'000; ++i)
        members.add(juce::String("\"") + letters[i % 62] + letters[i / 62 % 62] + letters[i / 3844] + "\":0");
    return fileWith(R"({"x": 100, "y": 0.5, "f": 3})",
                    R"("version": 1, "waveSize": 8192, "wide": {)" + members.joinIntoString(",") + "}");
}

// Points at consecutive x from firstX, all with y 0.5 and f 1: validPoints(2, 200) gives x 200 and
// 201.
juce::String validPoints(int count, int firstX = 0)
{
    juce::StringArray elements;
    for (int i = 0; i < count; ++i)
        elements.add(R"({"x": )" + juce::String(firstX + i) + R"(, "y": 0.5, "f": 1})");
    return elements.joinIntoString(", ");
}

void setModificationTime(juce::File const& file, juce::int64 milliseconds)
{
    // utimensat takes seconds and nanoseconds: 1'700'000'000'001 ms becomes 1'700'000'000 s and
    // 1,000,000 ns. Access and modification times are both set to it.
    timespec const time{static_cast<time_t>(milliseconds / 1000),
                        static_cast<long>(milliseconds % 1000) * 1000000};
    timespec const times[2] = {time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, file.getFullPathName().toRawUTF8(), times, 0), 0);
}

std::unique_ptr<WaveStateModel> waveOf(std::vector<WavePoint> const& points)
{
    auto wave = std::make_unique<WaveStateModel>();
    WaveStateModel::Data::createFrom(*wave, points, StateUpdateContext{});
    return wave;
}

class WaveClipboardFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(clipboard.getFile(), file) << "never the user's own folder"; }

    // Members initialise in declaration order, so the scoped data folder is in place before file
    // and clipboard are built; the SetUp check depends on that.
    ScopedApplicationDataFolder appData;
    juce::File const file = appData.folder.getChildFile("Morvane/WaveClipboard.json");
    WaveClipboard clipboard;
};
} // namespace

TEST(WaveClipboard, AcceptsOnlyWhatTheFormatAllowsAndSkipsRefusedPoints)
{
    struct Case
    {
        char const* name;
        juce::String text;
        std::optional<std::vector<WavePoint>> expected;
    };
    // The one point every accepting case below expects: x 100, y 0.5, f 3, which reads as hard.
    auto const one = std::vector<WavePoint>{{100, 0.5f, hard}};
    auto const point = juce::String(R"({"x": 100, "y": 0.5, "f": 3})");
    // Ten soft points at x 0 to 9, the first ten of validPoints(12).
    std::vector<WavePoint> tenPoints;
    for (int i = 0; i < 10; ++i)
        tenPoints.push_back({i, 0.5f, soft});
    // A refused first element still counts toward the ten, so one refused element and eleven valid
    // ones give only the first nine valid points.
    auto const firstNine = std::vector<WavePoint>(tenPoints.begin(), tenPoints.end() - 1);
    // x is scaled by 8192 / waveSize: 16384 of 16384 gives 8192, 1 of 1 gives 8192, and 100 of
    // 65536 (12.5) gives 12. version must be the integer 1 and waveSize lie in 1 to 65536. Points
    // with x outside 0 to 8192 or not an integer, y outside −1 to 1 or not a number, f outside 1
    // to 3, or that are not objects are skipped and the rest kept. f 1, 2 and 3 read as soft,
    // medium and hard, and points are ordered by x, keeping file order for equal x.
    Case const cases[] = {
        {"scaled time", fileWith(R"({"x": 16384, "y": 0.5, "f": 3})", R"("version": 1, "waveSize": 16384)"),
         std::vector<WavePoint>{{8192, 0.5f, hard}}},
        {"smallest size", fileWith(R"({"x": 1, "y": 0, "f": 2})", R"("version": 1, "waveSize": 1)"),
         std::vector<WavePoint>{{8192, 0.0f, medium}}},
        {"largest size", fileWith(point, R"("version": 1, "waveSize": 65536)"),
         std::vector<WavePoint>{{12, 0.5f, hard}}},
        {"version 2", fileWith(point, R"("version": 2, "waveSize": 8192)"), std::nullopt},
        {"version text", fileWith(point, R"("version": "1", "waveSize": 8192)"), std::nullopt},
        {"version 1.0", fileWith(point, R"("version": 1.0, "waveSize": 8192)"), std::nullopt},
        {"version 1e0", fileWith(point, R"("version": 1e0, "waveSize": 8192)"), std::nullopt},
        {"size 0", fileWith(point, R"("version": 1, "waveSize": 0)"), std::nullopt},
        {"size 65537", fileWith(point, R"("version": 1, "waveSize": 65537)"), std::nullopt},
        {"points not an array", R"({"version": 1, "waveSize": 8192, "points": {}})", std::nullopt},
        {"not JSON", "{\"version\": 1,", std::nullopt},
        {"root an array", "[1, 8192, []]", std::nullopt},
        {"nested to the limit", fileNestedTo(StateDocumentLimits::maxTreeDepth), one},
        {"nested deeper than the limit", fileNestedTo(StateDocumentLimits::maxTreeDepth + 1), std::nullopt},
        {"brackets inside texts do not nest",
         fileWith(point, R"("version": 1, "waveSize": 8192, "a": "[{\"[", "b": ')" +
                             juce::String::repeatedString("[", 100) + R"(\'["')"),
         one},
        {"an object as wide as a mebibyte holds", fileWithAWideObject(), std::nullopt},
        {"no points", fileWith(""), std::vector<WavePoint>{}},
        {"refused points skipped",
         fileWith(R"({"x": -1, "y": 0, "f": 1}, {"x": 8193, "y": 0, "f": 1}, {"x": 1, "y": 1.5, "f": 1},
                   {"x": 2, "y": true, "f": 1}, {"x": 3, "y": 0, "f": 0}, {"x": 4, "y": 0, "f": 4},
                   {"x": 5.0, "y": 0, "f": 1}, {"x": 6, "y": null, "f": 1}, "point", )" +
                  point),
         one},
        {"integer values", fileWith(R"({"x": 0, "y": -1, "f": 3}, {"x": 9, "y": 1, "f": 1})"),
         std::vector<WavePoint>{{0, -1.0f, hard}, {9, 1.0f, soft}}},
        {"twelve points give ten", fileWith(validPoints(12)), tenPoints},
        {"a refused first of twelve gives nine",
         fileWith(R"({"x": -5, "y": 0.5, "f": 1}, )" + validPoints(11)), firstNine},
        {"order by x, equal x as in the file",
         fileWith(
             R"({"x": 300, "y": 0.1, "f": 1}, {"x": 100, "y": 0.2, "f": 1}, {"x": 300, "y": 0.3, "f": 3})"),
         std::vector<WavePoint>{{100, 0.2f, soft}, {300, 0.1f, soft}, {300, 0.3f, hard}}},
    };
    // Presence is compared first, so *c.expected is only read when both sides hold a value.
    for (auto const& c : cases)
    {
        auto const parsed = WaveClipboard::parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.name;
        if (parsed)
        {
            EXPECT_EQ(*parsed, *c.expected) << c.name;
        }
    }
}

TEST_F(WaveClipboardFile, ACopyWritesTheFileThatAnotherInstanceReadsBackExactly)
{
    EXPECT_TRUE(clipboard.isEmpty()) << "no file yet";
    // The points are given out of order; the file lists them by ascending x, so its first x is 0.
    // The value 1/3 checks that y survives the text round trip exactly.
    auto const copied = waveOf({{6000, 1.0f / 3.0f, hard}, {0, -0.7f, soft}, {2048, 0.25f, medium}});
    ASSERT_TRUE(clipboard.store(*copied).status.wasOk()) << "the folder is made";
    EXPECT_FALSE(clipboard.isEmpty());

    auto const text = file.loadFileAsString();
    EXPECT_TRUE(text.contains("\r\n")) << "multi-line, CR LF";
    auto const root = juce::JSON::parse(text);
    EXPECT_EQ(static_cast<int>(root["version"]), 1);
    EXPECT_EQ(static_cast<int>(root["waveSize"]), 8192);
    EXPECT_EQ(static_cast<int>(root["points"][0]["x"]), 0) << "ascending x";

    // A second instance has stored nothing; it reads the file written above, and the points arrive
    // without a selection.
    WaveClipboard other;
    EXPECT_FALSE(other.isEmpty());
    EXPECT_EQ(valuesOf(other.getWave().getData()->points), valuesOf(copied->getData()->points));
    EXPECT_EQ(other.getWave().getData()->selection, nullptr);

    // isEmpty looks at the file rather than at what this instance stored, so deleting the file
    // empties it even right after its own copy.
    ASSERT_TRUE(file.deleteFile());
    EXPECT_TRUE(clipboard.isEmpty()) << "a deleted file disables paste, also right after a copy";
}

TEST_F(WaveClipboardFile, TheFileIsReadAgainOnlyWhenItsTimeIsLater)
{
    ASSERT_TRUE(file.getParentDirectory().createDirectory());
    ASSERT_TRUE(file.replaceWithText(fileWith(validPoints(1, 100))));
    // The first read happens in isEmpty and records this time.
    setModificationTime(file, 1'700'000'000'000);
    ASSERT_FALSE(clipboard.isEmpty());

    ASSERT_TRUE(file.replaceWithText(fileWith(validPoints(2, 200))));
    // New content under the same time is not read, so the wave still holds x 100.
    setModificationTime(file, 1'700'000'000'000);
    ASSERT_FALSE(clipboard.isEmpty());
    EXPECT_EQ(xsOf(clipboard.getWave().getData()->points), std::vector<int>{100}) << "not read again";

    // One millisecond later is enough to trigger a reread on the next isEmpty.
    setModificationTime(file, 1'700'000'000'001);
    ASSERT_FALSE(clipboard.isEmpty());
    EXPECT_EQ(xsOf(clipboard.getWave().getData()->points), (std::vector<int>{200, 201}))
        << "a millisecond later";
}

TEST_F(WaveClipboardFile, AMalformedOrOversizedFileLeavesNothingToPasteAndTheWaveAsItWas)
{
    ASSERT_TRUE(clipboard.store(*waveOf({{100, 0.5f, hard}})).status.wasOk());
    // A minute ahead of now, plus 1000 ms per round, so each rewritten file is later than the file
    // store wrote and is read again.
    auto time = juce::Time::currentTimeMillis() + 60'000;
    // Valid JSON padded with a mebibyte of spaces is refused for its size alone.
    auto const oversized = fileWith(validPoints(1, 300)) + juce::String::repeatedString(" ", 1 << 20);
    for (auto const& text : {fileWith(validPoints(1), R"("version": 2, "waveSize": 8192)"), oversized})
    {
        ASSERT_TRUE(file.replaceWithText(text));
        setModificationTime(file, time += 1000);
        EXPECT_TRUE(clipboard.isEmpty());
        // A refused file leaves the last accepted wave in place; only isEmpty reports it.
        EXPECT_EQ(xsOf(clipboard.getWave().getData()->points), std::vector<int>{100});
        EXPECT_TRUE(clipboard.isEmpty()) << "and stays refused until the file changes";
    }
}

// Files any program can put there: the parser recurses once per nesting level, and a FIFO blocks its reader.
TEST_F(WaveClipboardFile, AFileNestedTooDeepOrNoRegularFileLeavesNothingToPasteAndReturnsAtOnce)
{
    ASSERT_TRUE(file.getParentDirectory().createDirectory());
    // The file stays within maxFileSize but nests far past the depth limit, so it is refused
    // before the parser's recursion goes that deep.
    ASSERT_TRUE(file.replaceWithText(juce::String::repeatedString("[", WaveClipboard::maxFileSize)));
    EXPECT_TRUE(clipboard.isEmpty());

    ASSERT_TRUE(file.deleteFile());
    // A FIFO in place of the file: isEmpty has to decide without opening it for reading, or it
    // would block.
    ScopedFifo const fifo(file);
    auto empty = false;
    EXPECT_TRUE(fifo.returnsWithoutBlocking([&] { empty = clipboard.isEmpty(); }));
    EXPECT_TRUE(empty);
}

TEST_F(WaveClipboardFile, AFailedWriteTellsWhyAndStillHoldsTheWave)
{
    ASSERT_TRUE(appData.folder.createDirectory());
    // A plain file where the Morvane folder should be makes creating that folder fail.
    ASSERT_TRUE(appData.folder.getChildFile("Morvane").replaceWithText("a file where the folder goes"));
    auto const written = clipboard.store(*waveOf({{100, 0.5f, hard}})).status;
    EXPECT_TRUE(written.failed());
    EXPECT_FALSE(written.getErrorMessage().isEmpty());
    // A failed write still leaves the wave in the clipboard, but with no file nothing can be
    // pasted.
    EXPECT_EQ(xsOf(clipboard.getWave().getData()->points), std::vector<int>{100});
    EXPECT_TRUE(clipboard.isEmpty()) << "no file: nothing to paste";
}

// JUCE names a home whose name is not UTF-8 with U+FFFD in place of the bytes that are not, another folder
// beside it: a copy makes nothing there and says why, and a file there, made by an earlier version, is not
// pasted. A UTF-8 home holding U+FFFD is the user's.
TEST(WaveClipboard, NothingIsMadeOrReadInAHomeWhoseNameIsNotUtf8)
{
    // One name holds a byte that is not UTF-8; the other holds U+FFFD in valid UTF-8.
    for (auto const& [name, isTheUsers] :
         {std::pair<std::string, bool>{"caf\xE9", false}, {"caf\xEF\xBF\xBD", true}})
    {
        ScopedHomeNamed const home(name);
        WaveClipboard clipboard;

        auto const [written, file] = clipboard.store(*waveOf({{100, 0.5f, hard}}));

        // Checked right after the store: in both cases only the home itself exists, with no second
        // folder made beside it.
        EXPECT_EQ(home.namesBesideTheHome(), std::vector<std::string>{name});
        EXPECT_EQ(file.getFullPathName(), WaveClipboard::defaultFile().getFullPathName());
        if (isTheUsers)
        {
            EXPECT_TRUE(written.wasOk()) << written.getErrorMessage();
            EXPECT_FALSE(WaveClipboard().isEmpty());
            continue;
        }
        EXPECT_EQ(written.getErrorMessage(), "The home folder's name is not UTF-8");
        // The test writes a valid file at the clipboard's path itself; a fresh clipboard still
        // refuses to read it.
        ASSERT_TRUE(file.getParentDirectory().createDirectory() &&
                    file.replaceWithText(fileWith(validPoints(1))));
        EXPECT_TRUE(WaveClipboard().isEmpty());
    }
}

TEST_F(WaveClipboardFile, TheSharedObjectsHoldTheInstancesClipboard)
{
    // SharedObjects' clipboard uses the fixture's file, and nothing has been written to it yet.
    SharedObjects shared;
    EXPECT_EQ(shared.waveClipboard.getFile(), file);
    EXPECT_TRUE(shared.waveClipboard.isEmpty());
}
} // namespace wave_clipboard_test
