// States restored into the built LV2 through lilv: state strings the document readers cannot take, and states
// read from Turtle as hosts read presets.
#include "BuiltLv2.h"
#include "StateStrings.h"
#include "support/LargestChange.h"

#include <cmath>
#include <fstream>
#include <iterator>

using namespace BuiltLv2Signal;

namespace BuiltLv2StateTest
{
// Types the state's text in a preset file as xsd:string, as some writers of Turtle do.
void typeStateText(const std::string& file)
{
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string opening = ":StateString> \"";
    const auto start = text.find(opening);
    ASSERT_NE(start, std::string::npos);
    const auto end = text.find('"', start + opening.size());
    text.insert(end + 1, "^^<http://www.w3.org/2001/XMLSchema#string>");
    std::ofstream(file) << text;
}
} // namespace BuiltLv2StateTest

using namespace BuiltLv2StateTest;

// JUCE's wrapper allocated whatever size a state string declared: "-1.AAAA" ended the host.
TEST_F(BuiltLv2, StateStringsTheReadersCannotTakeLeaveTheStateAsItWas)
{
    struct Case
    {
        const char* what;
        std::string text;
    };
    const auto largestDocument = std::size_t{1024 * 1024};
    const Case cases[]{
        {"a size of -1", "-1.AAAA"},
        {"a size below the smallest int", "-2147483649.AAAA"},
        {"a size of 2^32 - 1", "4294967295.AAAA"},
        {"a size beyond 64 bits", "184467440737095516160.AAAA"},
        {"more characters than the size", "2.AAAA"},
        {"fewer characters than the size", "8.AAAA"},
        {"characters outside the encoding", "6.########"},
        {"no size", ".AAAA"},
        {"no dot", "AAAA"},
        {"nothing", ""},
        {"zeros beyond the largest document", juceBase64(std::string(largestDocument + 1, '\0'))},
        {"garbage behind a packed document's marker",
         juceBase64(std::string("#zip#", 6) + randomBytes(64 * 1024))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(host.instantiate());
        host.sendParameter(mix, 0.5f);
        toldValues({});
        const auto hostile = host.stateFromTurtle(presetWithStateString(TOVREL_LV2_URI, c.text));
        ASSERT_NE(hostile, nullptr);
        host.restoreState(hostile);
        render(4 * blockSize);

        const auto kept = host.saveState();
        ASSERT_TRUE(host.instantiate());
        toldValues(allParameters());
        host.restoreState(kept);
        EXPECT_FLOAT_EQ(toldValues({mix})[mix], 0.5f);
    }
}

// jalv restores a preset picked while the plugin runs: read from the preset's file, on its own thread while
// it holds the run thread, then a patch:Get and a fresh position. A preset file may type the state's text as
// xsd:string, which lilv hands over as an atom:Literal: JUCE's wrapper refused that and the plugin kept its
// settings.
TEST_F(BuiltLv2, APresetReadFromItsFileAndRestoredWhileRunningAsJalvDoesTakesEffect)
{
    const auto half = 2.0f / 3.0f, eighth = 0.0f, squareWave = 7.0f / 15.0f, firstWave = 0.0f;
    for (const bool typed : {false, true})
    {
        SCOPED_TRACE(typed ? "the text typed as xsd:string" : "as lilv_state_save writes it");
        const std::string name = typed ? "halfsquare-typed" : "halfsquare";
        const auto directory = ::testing::TempDir() + "tovrel-" + name + ".lv2";
        const auto uri = "urn:tovrel:test:" + name;
        ASSERT_TRUE(host.instantiate());
        gain.clear();
        host.sendPosition({0, 1.0f, 0.0, 120.0f});
        host.sendParameter(loopLength, half);
        host.sendParameter(usedWave, squareWave);
        render(beat);
        ASSERT_TRUE(host.savePreset(host.saveState(), uri, directory));
        if (typed)
            typeStateText(directory + "/preset.ttl");
        host.sendParameter(loopLength, eighth);
        host.sendParameter(usedWave, firstWave);
        render(2 * beat);

        const auto preset = host.loadPreset(uri, directory);
        ASSERT_NE(preset, nullptr);
        host.takeParameterValues();
        host.restoreStateAsJalv(preset);
        const auto resumedAt = static_cast<std::int64_t>(gain.size());
        host.sendPosition({resumedAt, 1.0f, static_cast<double>(resumedAt) / beat, 120.0f});
        auto told = toldValuesFor(stretched(1000));
        EXPECT_FLOAT_EQ(told[loopLength], half);
        EXPECT_FLOAT_EQ(told[usedWave], squareWave);

        render(4 * beat);
        EXPECT_LT(largestChange(gain, 3 * beat, 2 * beat), 0.05f) << "repeats every half note";
        EXPECT_GT(largestChange(gain, 3 * beat, beat / 2), 0.2f) << "no longer every eighth note";
    }
}
