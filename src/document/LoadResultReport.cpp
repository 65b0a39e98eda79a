/*
 * Turns a loader's result into what the user sees. outcomeMessage picks the one-line status text,
 * details lists the errors and warnings, and post sends both as string events, with the failure
 * text first and the status line second. Each listed item is markup-escaped before it is joined.
 */
#include "document/LoadResultReport.h"

#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/MarkupEscape.h"
#include "shell/StringEvent.h"

juce::String LoadResultReport::outcomeMessage(PluginStateLoader::Result const& result,
                                              LoadingRequester requester)
{
    auto const& texts = Texts::getInstance();
    // Success is checked before the requester, so a successful load of the default document still
    // gets the ordinary success text.
    if (result.success)
        return texts.loadPresetSuccess.getText();
    if (requester == LoadingRequester::Default)
        return texts.errorPresetFailedToLoadDefault.getText();
    return texts.loadPresetFailedNewerVersion.getText();
}

juce::String LoadResultReport::details(PluginStateLoader::Result const& result)
{
    return list("Errors", result.errors) + list("Warnings", result.warnings);
}

void LoadResultReport::post(PluginStateLoader::Result const& result, EventFactory& events)
{
    auto const problems = details(result);
    // A result with only a message posts just the status line, and a result with neither details
    // nor a message posts nothing.
    if (problems.isNotEmpty())
        events.post(StringEvent(
            failureTextId, Texts::getInstance().errorPresetFailedToLoadHeadline.getText() + "\n" + problems));
    if (result.message.isNotEmpty())
        events.post(StringEvent(statusTextId, result.message));
}

// The problems quote what a preset holds (an element's type, a product's name): no markup.
juce::String LoadResultReport::list(juce::String const& heading, juce::StringArray const& texts)
{
    if (texts.isEmpty())
        return {};
    juce::StringArray escaped;
    for (auto const& text : texts)
        escaped.add(MarkupEscape::escape(text));
    // The "\n- " after the heading gives the first item its dash too. The trailing blank line
    // keeps the Errors block apart from the Warnings block when details joins them.
    return heading + ":\n- " + escaped.joinIntoString("\n- ") + "\n\n";
}
