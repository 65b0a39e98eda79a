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

// The state string of a saved state, as lilv writes it into a preset.
std::string stateStringOf(LilvHost& host, const LilvHost::State& state)
{
    const auto directory = ::testing::TempDir() + "tovrel-state-string.lv2";
    if (!host.savePreset(state, "urn:tovrel:test:state-string", directory))
        return {};
    std::ifstream in(directory + "/preset.ttl");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string opening = ":StateString> \"";
    const auto start = text.find(opening);
    if (start == std::string::npos)
        return {};
    const auto first = start + opening.size();
    return text.substr(first, text.find('"', first) - first);
}

// The text with the line end after every 76 characters, as Turtle writers wrap long literals.
std::string wrapped(const std::string& text, const std::string& lineEnd)
{
    std::string lines;
    for (std::size_t start = 0; start < text.size(); start += 76)
        lines += text.substr(start, 76) + lineEnd;
    return lines;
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

// Turtle writers and hand edits wrap a long state literal and put white space around it; JUCE's own decoder
// skipped it. The plugin's own state, its settings changed, comes back with every value in each form.
TEST_F(BuiltLv2, AStateStringWrappedOrSpacedRestoresExactlyAndOneOutsideTheEncodingChangesNothing)
{
    const auto defaults = toldValues(allParameters());
    ASSERT_EQ(defaults.size(), allParameters().size());
    auto changed = defaults;
    changed[loopLength] = 2.0f / 3.0f;
    changed[usedWave] = 7.0f / 15.0f;
    changed[mix] = 0.5f;
    for (const auto& name : {loopLength, usedWave, mix})
        host.sendParameter(name, changed[name]);
    render(blockSize);
    const auto own = stateStringOf(host, host.saveState());
    ASSERT_FALSE(own.empty());

    struct Case
    {
        const char* what;
        std::string text;
        bool taken;
    };
    auto outside = own;
    outside.insert(outside.size() / 2, "#");
    const Case cases[]{
        {"as saved", own, true},
        {"wrapped with line feeds", wrapped(own, "\n"), true},
        {"wrapped with CR LF", wrapped(own, "\r\n"), true},
        {"a leading space", " " + own, true},
        {"a trailing line feed", own + "\n", true},
        {"a character outside the encoding", outside, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(host.instantiate());
        toldValues(allParameters());
        const auto state = host.stateFromTurtle(presetWithStateString(TOVREL_LV2_URI, c.text));
        ASSERT_NE(state, nullptr);
        host.restoreState(state);
        // A restore tells every value; one refused tells none, unless the fresh instance's own come late.
        const auto told = toldValues(allParameters());
        if (c.taken)
            EXPECT_EQ(told.size(), changed.size());
        for (const auto& [name, value] : told)
            EXPECT_FLOAT_EQ(value, (c.taken ? changed : defaults).at(name)) << name;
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
