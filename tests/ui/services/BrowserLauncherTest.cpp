#include "ui/services/BrowserLauncher.h"

#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#if JUCE_LINUX || JUCE_BSD
namespace
{
// The search path holds only this folder while it lives, with an "xdg-open" that exits with the status
// given (none: no opener at all) and leaves its argument in a file.
class FakeOpener
{
public:
    explicit FakeOpener(std::optional<int> exitStatus)
    {
        folder.getFile().createDirectory();
        if (exitStatus)
        {
            auto const script = folder.getFile().getChildFile("xdg-open");
            script.replaceWithText("#!/bin/sh\nprintf '%s' \"$1\" > \"" + argumentFile().getFullPathName() +
                                       "\"\nexit " + juce::String(*exitStatus) + "\n",
                                   false, false, "\n");
            script.setExecutePermission(true);
        }
        savedPath = std::getenv("PATH");
        setenv("PATH", folder.getFile().getFullPathName().toRawUTF8(), 1);
    }
    ~FakeOpener() { setenv("PATH", savedPath.toRawUTF8(), 1); }

    juce::File argumentFile() const { return folder.getFile().getChildFile("argument"); }

private:
    juce::TemporaryFile folder;
    juce::String savedPath;
};
} // namespace

TEST(BrowserLauncher, TellsWhenTheSystemCouldNotOpenTheAddress)
{
    struct Case
    {
        std::optional<int> exitStatus;
        bool fails;
    };
    juce::String const address = "https://morvane.example/tovrel?a=1&b=2;c=$(x)";
    for (auto const& c : {Case{std::nullopt, true}, Case{3, true}, Case{0, false}})
    {
        FakeOpener opener(c.exitStatus);
        BrowserLauncher launcher;
        bool failed = false;
        launcher.launch(juce::URL(address), [&] { failed = true; });
        pumpUntil([&] { return failed; }, 1500);
        EXPECT_EQ(failed, c.fails) << c.exitStatus.value_or(-1);
        if (c.exitStatus)
        {
            // Whole, never read by a shell.
            EXPECT_EQ(opener.argumentFile().loadFileAsString(), juce::URL(address).toString(true));
        }
    }
}
#endif
