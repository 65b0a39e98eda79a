/*
 * Tests ReadyDocument, which keeps a whole copy of a live document for `take()` on other threads.
 * The copy holds the live state from construction. A change is picked up once its posted message
 * is handled or, for later changes, when `refresh()` runs. Copies taken while the message thread
 * keeps changing and refreshing never mix two states.
 */
#include "document/ReadyDocument.h"

#include "document/PluginState.h"
#include "instance/ProductFactory.h"
#include "state/WaveStateModel.h"
#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// A live document of the product's, outside any instance.
struct LiveDocument
{
    // Declared before `made` and `document`, which are built from it in declaration order.
    ProductFactory factory;
    std::unique_ptr<PluginStateBase> made = factory.createState();
    PluginState& document = dynamic_cast<PluginState&>(*made);
};

PluginState& asProduct(std::unique_ptr<PluginStateBase> const& copy)
{
    // A reference `dynamic_cast` throws `std::bad_cast` if the copy is not a PluginState.
    return dynamic_cast<PluginState&>(*copy);
}

void handleMessages()
{
    // Passing true makes the call return false once no message is pending, which ends the loop.
    while (juce::dispatchNextMessageOnSystemQueue(true))
    {
    }
}
} // namespace

TEST(ReadyDocument, HoldsTheLiveDocumentFromItsConstructionOn)
{
    LiveDocument live;
    live.document.mix.setNormalisedValue(0.3f, StateUpdateContext{});
    ReadyDocument const ready(live.document, live.factory);
    EXPECT_FLOAT_EQ(asProduct(ready.take()).mix.getValue(), 0.3f);
}

// Stored members, a wave and the program name (written beside the members) alike.
TEST(ReadyDocument, CopiesTheFirstChangeOnceItsMessageIsHandledAndLaterOnesAtTheTick)
{
    LiveDocument live;
    ReadyDocument ready(live.document, live.factory);
    // Waits one coalescing period so that the change below counts as a first change and is posted
    // as a message.
    juce::Thread::sleep(static_cast<int>(ReadyDocument::coalesceMs));
    StateUpdateContext const user;
    live.document.loopLength.setIndex(2, user);
    // The posted message has not run yet, so the copy still holds the old index.
    EXPECT_NE(asProduct(ready.take()).loopLength.getIndex(), 2) << "while the message that made it runs";
    handleMessages();
    EXPECT_EQ(asProduct(ready.take()).loopLength.getIndex(), 2);

    std::vector<WavePoint> const points{{0, -0.5f, 3}, {4000, 0.25f, 2}, {8192, 1.0f, 1}};
    WaveStateModel::Data::createFrom(live.document.waves[Defs::WaveId::Wave6], points, user);
    live.document.metaData.programName.getModifier().setValue("Verse", user);
    // Stands in for the tick. Both the wave and the program name, which is written beside the
    // members, must appear in the copy.
    ready.refresh();
    auto const copy = ready.take();
    EXPECT_EQ(asProduct(copy).metaData.programName.getValue(), "Verse");
    auto const& copied = asProduct(copy).waves[Defs::WaveId::Wave6].getPoints();
    ASSERT_EQ(copied.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(*copied[i], points[i]) << i;
}

// Saves on host threads take copies while the message thread changes the document and publishes new
// ones: each copy is one whole state of the document.
TEST(ReadyDocument, EveryCopyTakenWhileTheMessageThreadChangesItIsWhole)
{
    LiveDocument live;
    // Whole states are those whose two values agree, the first copy's too.
    live.document.mix.getModifier().setValue(0.0f, StateUpdateContext{});
    live.document.bandFrequency.getModifier().setValue(0.0f, StateUpdateContext{});
    ReadyDocument ready(live.document, live.factory);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> taken{0};
    std::thread host(
        [&]
        {
            while (!done)
            {
                auto const copy = ready.take();
                // Both values are set to the same number at every step, so any difference means
                // the copy mixes two states.
                if (asProduct(copy).mix.getValue() != asProduct(copy).bandFrequency.getValue())
                    ++torn;
                ++taken;
            }
        });
    // Runs at least 400 steps and keeps going until the host thread has taken 50 copies. Step 237,
    // for example, sets both values to 0.37.
    for (int step = 0; step < 400 || taken < 50; ++step)
    {
        auto const value = static_cast<float>(step % 100) / 100.0f;
        live.document.mix.getModifier().setValue(value, StateUpdateContext{});
        live.document.bandFrequency.getModifier().setValue(value, StateUpdateContext{});
        ready.refresh();
    }
    done = true;
    // The host thread is stopped and joined before `torn` is read, so no copy is still being
    // checked.
    host.join();
    EXPECT_EQ(torn, 0);
}
