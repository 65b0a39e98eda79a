/*
 * Tests LoadResultReport on loader results built by resultWith. details lists errors then
 * warnings, outcomeMessage picks a text by requester and outcome, and post sends events through an
 * EventFactory that a RecordingResponder logs. Expected messages come from the embedded text
 * table, so they follow its contents rather than fixed strings.
 */
#include "document/LoadResultReport.h"

#include "document/InitialisedTexts.h"
#include "shell/EventFactory.h"
#include "shell/ImmediateTaskQueue.h"
#include "shell/RecordingResponder.h"

#include <gtest/gtest.h>

namespace
{
PluginStateLoader::Result resultWith(bool success, juce::StringArray errors, juce::StringArray warnings = {})
{
    PluginStateLoader::Result result;
    result.success = success;
    result.errors = std::move(errors);
    result.warnings = std::move(warnings);
    return result;
}

Texts& texts()
{
    return initialisedTexts();
}
} // namespace

TEST(LoadResultReport, ListsErrorsThenWarnings)
{
    // A result with no errors and no warnings gives an empty string.
    EXPECT_EQ(LoadResultReport::details(resultWith(false, {})), "");
    EXPECT_EQ(LoadResultReport::details(resultWith(false, {"a", "b"})), "Errors:\n- a\n- b\n\n");
    EXPECT_EQ(LoadResultReport::details(resultWith(true, {"a"}, {"w"})),
              "Errors:\n- a\n\nWarnings:\n- w\n\n");
    EXPECT_EQ(LoadResultReport::details(resultWith(true, {}, {"w", "v"})), "Warnings:\n- w\n- v\n\n");
    // What a preset holds is shown as it is, not read as the dialog's markup.
    EXPECT_EQ(LoadResultReport::details(resultWith(false, {"Found unexpected element: a[b]|c^d"}, {"w]"})),
              "Errors:\n- Found unexpected element: a^[b^]^|c^^d\n\nWarnings:\n- w^]\n\n");
}

TEST(LoadResultReport, NamesTheOutcomeByRequester)
{
    auto const refused = resultWith(false, {"Document was created with X 9."});
    struct Case
    {
        PluginStateLoader::Result result;
        LoadingRequester requester;
        juce::String message;
    };
    // A success always gets the success text. A failure gets the default-failure text only for the
    // Default requester, and the newer-version text for every other requester, whatever the error
    // says.
    Case const cases[] = {
        {resultWith(true, {"decoder message"}), LoadingRequester::PresetManager,
         texts().loadPresetSuccess.getText()},
        {resultWith(true, {}), LoadingRequester::Default, texts().loadPresetSuccess.getText()},
        {resultWith(false, {"x"}), LoadingRequester::Default,
         texts().errorPresetFailedToLoadDefault.getText()},
        {refused, LoadingRequester::Default, texts().errorPresetFailedToLoadDefault.getText()},
        {refused, LoadingRequester::PresetManager, texts().loadPresetFailedNewerVersion.getText()},
        {refused, LoadingRequester::Daw, texts().loadPresetFailedNewerVersion.getText()},
        {resultWith(false, {"x"}), LoadingRequester::PresetManager,
         texts().loadPresetFailedNewerVersion.getText()},
        {resultWith(false, {}), LoadingRequester::Unknown, texts().loadPresetFailedNewerVersion.getText()},
    };

    for (auto const& c : cases)
        EXPECT_EQ(LoadResultReport::outcomeMessage(c.result, c.requester), c.message);
}

TEST(LoadResultReport, PostsTheFailureTextThenTheStatusLine)
{
    EventDispatcher dispatcher;
    juce::StringArray log;
    // Each logged line holds the responder's name, the event number and the text.
    RecordingResponder responder(dispatcher, log, "r", {1, 2});
    EventFactory events(dispatcher);
    ImmediateTaskQueue queue(2);
    queue.addSource(events);
    auto const headline = texts().errorPresetFailedToLoadHeadline.getText();
    ASSERT_TRUE(headline.isNotEmpty());

    auto failed = resultWith(false, {"No matching Loader found."});
    failed.message = "failed";
    LoadResultReport::post(failed, events);
    auto clean = resultWith(true, {});
    clean.message = "loaded";
    LoadResultReport::post(clean, events);
    LoadResultReport::post(resultWith(false, {}), events);

    // The failed result posts its headline and details as event 2 and then its message as event 1.
    // The clean result posts only its message, and the last result, with no errors and no message,
    // adds no line.
    juce::StringArray const expected{"r:2:" + headline + "\nErrors:\n- No matching Loader found.\n\n",
                                     juce::String("r:1:failed"), juce::String("r:1:loaded")};
    EXPECT_EQ(log, expected);
}
