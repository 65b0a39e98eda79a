/*
 * Checks UpdateCheck, a worker that asks the connect service for news at most once per instance.
 * It records the outcome in three preferences: the time of the last check, Y or N for whether it
 * worked, and the message. The fixture builds each check on an in-memory store with quick waits
 * and a fixed clock, and the fixture's log collects the events the check sends. The tests cover
 * the throttle that skips a recent check, when the message is replaced and announced, stopping
 * mid-request, unwritable preferences, the service registration, and leaving no thread behind.
 */
#include "services/UpdateCheck.h"

#include "services/ConnectReplies.h"
#include "services/ConnectWorkerFixture.h"
#include "services/FakeConnectServer.h"
#include "services/FilePreferenceStore.h"
#include "services/MemoryPreferenceStore.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/ScopedPreferenceStore.h"
#include "ui/support/MarkupText.h"

namespace
{
using Response = FakeConnectServer::Response;

// Current time in seconds for every check built here, unless a test passes its own clock.
constexpr juce::int64 now = 1'800'000'000;

class UpdateCheckTest : public ConnectWorkerFixture
{
protected:
    // The clock lambda captures clock by value, so the check sees that one time throughout.
    std::unique_ptr<UpdateCheck> makeCheck(const juce::String& url, const ConnectWaits& waits = quickWaits(),
                                           juce::int64 clock = now)
    {
        return std::make_unique<UpdateCheck>(provider, events, handler, preferences, url, waits,
                                             [clock] { return clock; });
    }

    // An ASSERT failing inside this void helper returns only from the helper, so the calling test
    // carries on and reports what follows.
    void runOnce(const juce::String& url, juce::int64 clock = now)
    {
        auto check = makeCheck(url, quickWaits(), clock);
        ASSERT_TRUE(check->startOnce());
        ASSERT_TRUE(waitUntilEnded(*check));
    }

    juce::String read(const PreferenceKey& key) const { return preferences.read(key); }
    void write(const PreferenceKey& key, const juce::String& value)
    {
        ASSERT_TRUE(preferences.write(key, value).wasOk());
    }

    // The first line of the reply text is the status (OK, Error or HOLD), and anything after the
    // first line feed is the message.
    static Response reply(const juce::String& replyText) { return {ConnectReplies::body(replyText)}; }

    // Declared before preferences, so the memory store is set up before Preferences is
    // constructed.
    ScopedPreferenceStore store{std::make_shared<MemoryPreferenceStore>()};
    Preferences preferences{&provider, "com.morvane.Tovrel2"};
};
} // namespace

TEST_F(UpdateCheckTest, WithNothingStoredTheCheckRunsStoresAndAnnouncesTheMessage)
{
    FakeConnectServer server({reply("OK\nVersion 2.1 is out")});
    auto check = makeCheck(server.getUrl());

    ASSERT_TRUE(check->startOnce());
    ASSERT_TRUE(waitUntilEnded(*check));

    EXPECT_EQ(server.getRequests().at(0).fields["crc1"], "KQ5Eg_KevYYYoxu3rlYR8A");
    EXPECT_EQ(read(PreferenceKeys::LastUpdateCheck), juce::String(now));
    EXPECT_EQ(read(PreferenceKeys::LastUpdateCheckWorked), "Y");
    EXPECT_EQ(read(PreferenceKeys::LastUpdateCheckMessage), "Version 2.1 is out");
    EXPECT_EQ(check->getLastMessage(), "Version 2.1 is out");
    // A single logged event: the new message is announced once.
    EXPECT_EQ(log, juce::StringArray("event:8"));
}

TEST_F(UpdateCheckTest, TheThrottleWaitsTwoDaysAfterSuccessAndHalfAnHourOtherwise)
{
    struct Case
    {
        juce::String lastCheck;
        juce::String worked;
        bool runs;
    };

    // Two days are 172800 s and half an hour is 1800 s. One second short of each limit is skipped,
    // and exactly at the limit the check runs. Only an exact Y selects the two-day limit; an empty
    // value, y and yes fall back to half an hour. The padded "+…s" form still counts as ten
    // seconds ago. Text that is no number, an empty time, the smallest 64-bit value and an
    // over-long negative number all let the check run. Stored times ahead of now hold it back.
    const std::vector<Case> cases{{juce::String(now - 172799), "Y", false},
                                  {juce::String(now - 172800), "Y", true},
                                  {juce::String(now - 1799), "N", false},
                                  {juce::String(now - 1800), "N", true},
                                  {juce::String(now - 1799), "", false},
                                  {juce::String(now - 1800), "y", true},
                                  {juce::String(now - 172799), "yes", true},
                                  {"  +" + juce::String(now - 10) + "s", "Y", false},
                                  {"abc", "Y", true},
                                  {"", "", true},
                                  {juce::String(now + 100), "Y", false},
                                  {juce::String(now + 10'000'000), "N", false},
                                  {"-9223372036854775808", "Y", true},
                                  {"-99999999999999999999", "N", true}};

    for (const auto& c : cases)
    {
        FakeConnectServer server({reply("OK\nmessage")});
        write(PreferenceKeys::LastUpdateCheck, c.lastCheck);
        write(PreferenceKeys::LastUpdateCheckWorked, c.worked);

        runOnce(server.getUrl());

        EXPECT_EQ(server.countRequests(), c.runs ? 1 : 0) << c.lastCheck << " " << c.worked;
        // A skipped check leaves both stored values exactly as written, odd ones included.
        EXPECT_EQ(read(PreferenceKeys::LastUpdateCheck), c.runs ? juce::String(now) : c.lastCheck);
        EXPECT_EQ(read(PreferenceKeys::LastUpdateCheckWorked), c.runs ? "Y" : c.worked);
    }
}

TEST_F(UpdateCheckTest, AStoredTimeInTheFutureHoldsChecksBackUntilTheClockHasPassedItByTheLimit)
{
    const auto stored = now + 500;
    // With the stored time 500 s ahead, the wait counts from that stored time. 1799 s after it the
    // check is still held back; at 1800 s it runs and stores the clock.
    for (const auto& [clock, runs] : {std::pair{now, false}, {stored + 1799, false}, {stored + 1800, true}})
    {
        FakeConnectServer server({reply("OK\nmessage")});
        write(PreferenceKeys::LastUpdateCheck, juce::String(stored));
        write(PreferenceKeys::LastUpdateCheckWorked, "N");

        runOnce(server.getUrl(), clock);

        EXPECT_EQ(server.countRequests(), runs ? 1 : 0) << clock - stored;
        EXPECT_EQ(read(PreferenceKeys::LastUpdateCheck), juce::String(runs ? clock : stored));
    }
}

TEST_F(UpdateCheckTest, AFailedCheckRecordsNAndStaysSilent)
{
    FakeConnectServer server({reply("Error\nNo such product")});
    write(PreferenceKeys::LastUpdateCheckMessage, "Old news");

    runOnce(server.getUrl());

    EXPECT_EQ(read(PreferenceKeys::LastUpdateCheck), juce::String(now));
    EXPECT_EQ(read(PreferenceKeys::LastUpdateCheckWorked), "N");
    // The time is still recorded, with N, but the earlier message stays and no event is logged.
    EXPECT_EQ(read(PreferenceKeys::LastUpdateCheckMessage), "Old news");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(UpdateCheckTest, TheStoredMessageIsOnlyReplacedByADifferentOne)
{
    // Each tuple holds the stored message, the reply and whether an event follows. A reply with no
    // message line gives an empty message, which is stored either way but announced only when it
    // differs. "Hello\r\n" differs from "Hello", so the trailing CR LF is kept.
    const std::vector<std::tuple<juce::String, juce::String, bool>> cases{{"Hello", "OK\nHello", false},
                                                                          {"Hello", "OK", true},
                                                                          {"", "OK", false},
                                                                          {"Hello", "OK\nHello\r\n", true}};

    for (const auto& [stored, replyText, announces] : cases)
    {
        FakeConnectServer server({reply(replyText)});
        // Clearing the last time lets every case pass the throttle.
        write(PreferenceKeys::LastUpdateCheck, "");
        write(PreferenceKeys::LastUpdateCheckMessage, stored);
        log.clear();
        auto check = makeCheck(server.getUrl());
        // A new check starts out with the stored message already loaded.
        EXPECT_EQ(check->getLastMessage(), stored);

        check->startOnce();
        ASSERT_TRUE(waitUntilEnded(*check));

        // Everything after the first line feed, or empty when there is none.
        const auto answer = replyText.fromFirstOccurrenceOf("\n", false, false);
        EXPECT_EQ(read(PreferenceKeys::LastUpdateCheckWorked), "Y");
        EXPECT_EQ(check->getLastMessage(), answer);
        EXPECT_EQ(read(PreferenceKeys::LastUpdateCheckMessage), answer);
        EXPECT_EQ(log, announces ? juce::StringArray("event:8") : juce::StringArray()) << replyText;
    }
}

TEST_F(UpdateCheckTest, TheCheckStartsOncePerInstance)
{
    FakeConnectServer server({reply("OK\nmessage")});
    auto check = makeCheck(server.getUrl());
    EXPECT_FALSE(check->isStarted());

    EXPECT_TRUE(check->startOnce());
    ASSERT_TRUE(waitUntilEnded(*check));
    // Even with the throttle cleared, the second startOnce returns false and sends nothing, so the
    // server counts one request.
    write(PreferenceKeys::LastUpdateCheck, "");
    EXPECT_FALSE(check->startOnce());
    ASSERT_TRUE(waitUntilEnded(*check));

    EXPECT_TRUE(check->isStarted());
    EXPECT_EQ(server.countRequests(), 1);
}

TEST_F(UpdateCheckTest, StoppingDuringTheCheckWritesNothingMore)
{
    FakeConnectServer server({reply("HOLD\nr-7")});
    auto waits = quickWaits();
    // The HOLD reply makes the worker wait holdMs before asking again; 10 s keeps it waiting until
    // stop arrives.
    waits.holdMs = 10000;
    write(PreferenceKeys::LastUpdateCheckWorked, "Y");
    auto check = makeCheck(server.getUrl(), waits);

    check->startOnce();
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    EXPECT_TRUE(check->stop(3000));

    // The time is stored by the time the request goes out. Worked keeps its earlier Y, and after
    // the stop no message or event follows.
    EXPECT_EQ(read(PreferenceKeys::LastUpdateCheck), juce::String(now));
    EXPECT_EQ(read(PreferenceKeys::LastUpdateCheckWorked), "Y");
    EXPECT_EQ(check->getLastMessage(), "");
    EXPECT_TRUE(log.isEmpty());
}

// Reported once, the path and the reason shown whole: a home folder's name may hold the dialog's markup.
TEST_F(UpdateCheckTest, PreferencesThatCannotBeWrittenAreReportedOnce)
{
    const juce::TemporaryFile homes;
    for (const auto* home : {"home", "Jo [work]", "mk [a]|b^c"})
    {
        log.clear();
        // A file where the preferences folder goes.
        const auto folder = homes.getFile().getChildFile(home).getChildFile("Preferences");
        // create() makes a plain file at the Preferences path, so the store cannot make its folder
        // there and writing fails with one of the two system reasons checked below.
        ASSERT_TRUE(folder.create()) << home;
        ScopedPreferenceStore unwritable(std::make_shared<FilePreferenceStore>(folder));
        FakeConnectServer server({reply("OK\nVersion 2.1 is out")});

        runOnce(server.getUrl());

        // The failure is reported once, and the message is still announced after it.
        ASSERT_EQ(log.size(), 2) << home;
        EXPECT_TRUE(log[0].startsWith("event:2:")) << log[0];
        EXPECT_EQ(log[1], "event:8");
        // The dialog takes the first line for its title: the path follows on a line of its own.
        const auto failure = log[0].fromFirstOccurrenceOf("event:2:", false, false);
        // shownOfMarkup gives the text as the dialog displays it, so the test passes only if the
        // path survives its brackets, bar and caret whole.
        const auto shown = shownOfMarkup(failure.fromFirstOccurrenceOf("\n", false, false));
        EXPECT_TRUE(shown.contains(folder.getFullPathName() + " (Not a directory)") ||
                    shown.contains(folder.getFullPathName() + " (File exists)"))
            << failure;
    }
    // Removed recursively because the loop created folders under it.
    homes.getFile().deleteRecursively();
}

TEST_F(UpdateCheckTest, ItIsTheInstanceWideUpdateCheckService)
{
    // Nothing is started, so this address is never contacted.
    auto check = makeCheck("https://connect.morvane.example/connect_2022/v1.py");
    provider.registerExternalService(ServiceDomain::shared, UpdateCheck::interfaceName(), check.get());

    EXPECT_EQ(&provider.getService<UpdateCheck>(ServiceDomain::shared), check.get());
    EXPECT_EQ(UpdateCheck::interfaceName().toString(), "UpdateCheck");
    // The interface name and the worker's name are both UpdateCheck; the thread counts in the last
    // test look threads up by that name.
    EXPECT_EQ(check->getName(), "UpdateCheck");
}

namespace
{
// Counts this process's threads by reading each task's comm file under /proc/self/task, which
// exists only on Linux.
int countThreadsNamed(const juce::String& name)
{
    int count = 0;
    for (const auto& entry : juce::RangedDirectoryIterator(juce::File("/proc/self/task"), false, "*",
                                                           juce::File::findDirectories))
        if (entry.getFile().getChildFile("comm").loadFileAsString().trim() == name)
            ++count;
    return count;
}

// JUCE's stop returns once the thread's flag clears, a moment before the system thread has left.
int threadsNamedAfterTheirExit(const juce::String& name)
{
    // Polls once a millisecond, for up to stretched(5000) rounds, until no thread of that name is
    // left, then returns the final count.
    for (int i = 0; i < stretched(5000) && countThreadsNamed(name) > 0; ++i)
        juce::Thread::sleep(1);
    return countThreadsNamed(name);
}
} // namespace

// A service that takes the connection and never answers must not hold the instance's end.
TEST_F(UpdateCheckTest, StoppingTheWorkersDuringAnUnansweredRequestEndsItWithinTheWaitsAndLeavesNoThread)
{
    // A response flagged to stall: the server takes the request and never answers.
    FakeConnectServer server({Response{"", "200 OK", "", true}});
    auto workers = std::make_unique<WorkerHandler>(provider);
    // The handler owns the check after addWorker, so the reference stays valid until workers is
    // reset. ConnectWaits{} uses the default waits, not the quick ones.
    auto& check = dynamic_cast<UpdateCheck&>(workers->addWorker(std::make_unique<UpdateCheck>(
        provider, events, *workers, preferences, server.getUrl(), ConnectWaits{}, [] { return now; })));
    ASSERT_TRUE(check.startOnce());
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    // One UpdateCheck thread before stopping, so the zero checked later shows it exited.
    ASSERT_EQ(countThreadsNamed("UpdateCheck"), 1);
    const auto stopStart = juce::Time::getMillisecondCounter();

    EXPECT_TRUE(workers->stopAll());
    // stopAll must finish within the common stop wait, even though the request itself would wait
    // far longer.
    EXPECT_LT(juce::Time::getMillisecondCounter() - stopStart,
              static_cast<juce::uint32>(WorkerStopWaits{}.commonWaitMs));
    workers.reset();

    EXPECT_EQ(threadsNamedAfterTheirExit("UpdateCheck"), 0);
    // Stopping an unanswered request sends no event.
    EXPECT_TRUE(log.isEmpty());
}
