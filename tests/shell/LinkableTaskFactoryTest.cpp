/*
 * Tests factories on separate task queues that, once linked, forward each task posted on one side
 * to the other, so it reaches each side's Notebook once and is never sent back. NoteFactory gives
 * every factory a pipe for Note tasks; the pipe's callback reposts a fresh copy stamped with the
 * factory it came from. LinkedDomains attaches one such factory to each of two queues and links
 * them both ways. The tests then cover delegation, unlinking, destroyed and pipeless link targets,
 * descriptions, and posting with no queue attached.
 */
#include "shell/ImmediateTaskQueue.h"
#include "shell/TargetedTaskFactory.h"

#include <gtest/gtest.h>

namespace
{
struct Notebook
{
    juce::StringArray seen;
};

// A factory whose notes are written into a notebook; linked factories of its kind take them over.
class NoteFactory : public TargetedTaskFactory<Notebook>
{
public:
    class Note : public TargetedTask
    {
    public:
        Note(juce::String noteText, int* dismissCount = nullptr)
            : text(std::move(noteText)), dismissed(dismissCount)
        {
        }

        static TaskKey taskKey()
        {
            static const juce::Identifier name("LinkableTaskFactoryTest::Note");
            // A static Identifier keeps one address for the program's lifetime, so every Note
            // reports the same key, made from the address of its name's characters.
            return reinterpret_cast<TaskKey>(name.getCharPointer().getAddress());
        }

        TaskKey key() const override { return taskKey(); }
        void deliver(Notebook& notebook) override { notebook.seen.add(text); }

        void dismiss() override
        {
            if (dismissed != nullptr)
                ++*dismissed;
            // A posted task owns itself: dismissing it bumps the counter when one was given and
            // then frees it, so nothing may touch it afterwards.
            delete this;
        }

        const juce::String text;

    private:
        int* dismissed;
    };

    explicit NoteFactory(Notebook& notebook) : TargetedTaskFactory(&notebook)
    {
        // The pipe hands each Note arriving from a linked factory to repost; a factory without
        // such a pipe leaves forwarded Notes alone, as FactoryWithoutAPipeForTheTaskIgnoresIt
        // expects.
        addPipe(std::make_unique<Pipe<Note, NoteFactory>>(*this, &NoteFactory::repost));
    }

    // The copy is made from the text alone, so it carries no dismissal counter. Preparing it with
    // the origin factory is what the first test relies on to keep it from going back there.
    void repost(Note& note, LinkableTaskFactory* origin) { prepare(*new Note(note.text), origin); }
};

class LinkedDomains : public ::testing::Test
{
protected:
    LinkedDomains()
    {
        audio.queue.setName("audio");
        // The queues take ownership of their factories; the raw pointers are kept only so the
        // tests can reach them, and stay valid while the queues live.
        audio.queue.addOwnedSource(
            std::unique_ptr<NoteFactory>(audioFactory = new NoteFactory(audio.notebook)));
        ui.queue.addOwnedSource(std::unique_ptr<NoteFactory>(uiFactory = new NoteFactory(ui.notebook)));
        // Links are made in both directions; the unlink test expects unlinkAll on one side to
        // clear both.
        audioFactory->link(*uiFactory);
        uiFactory->link(*audioFactory);
    }

    struct Side
    {
        Notebook notebook;
        TaskQueue queue{8};
    };

    Side audio, ui;
    NoteFactory* audioFactory = nullptr;
    NoteFactory* uiFactory = nullptr;
};
} // namespace

TEST_F(LinkedDomains, TaskRunsOnEachSideOnceAndIsNeverSentBack)
{
    // Expected trace: the audio pass delivers x locally and leaves one forwarded task on the ui
    // queue. The ui pass delivers it there, and a second audio pass finds nothing pending, so the
    // copy was not sent back.
    audioFactory->post(new NoteFactory::Note("x"));

    audio.queue.process();
    EXPECT_EQ(audio.notebook.seen, juce::StringArray("x"));
    EXPECT_EQ(ui.queue.getPendingCount(), 1);

    ui.queue.process();
    audio.queue.process();
    EXPECT_EQ(ui.notebook.seen, juce::StringArray("x"));
    EXPECT_EQ(audio.notebook.seen, juce::StringArray("x"));
    EXPECT_EQ(audio.queue.getPendingCount(), 0);
}

TEST_F(LinkedDomains, DelegatingFactoryStampsAndForwardsAsItsDelegate)
{
    ImmediateTaskQueue immediate(2);
    auto* direct = new NoteFactory(audio.notebook);
    // direct writes to the audio notebook but sits on an immediate queue, so post delivers at
    // once. As audioFactory's delegate it forwards to ui as audioFactory would, and ui does not
    // return the task to audio.
    direct->setDelegate(*audioFactory);
    immediate.addOwnedSource(std::unique_ptr<NoteFactory>(direct));

    direct->post(new NoteFactory::Note("now"));
    EXPECT_EQ(audio.notebook.seen, juce::StringArray("now"));

    ui.queue.process();
    EXPECT_EQ(ui.notebook.seen, juce::StringArray("now"));
    EXPECT_EQ(audio.queue.getPendingCount(), 0);
}

TEST_F(LinkedDomains, UnlinkAllRemovesLinksInBothDirections)
{
    uiFactory->unlinkAll();
    EXPECT_FALSE(uiFactory->isLinkedTo(*audioFactory));
    EXPECT_FALSE(audioFactory->isLinkedTo(*uiFactory));

    audioFactory->post(new NoteFactory::Note("x"));
    audio.queue.process();
    EXPECT_EQ(ui.queue.getPendingCount(), 0);
}

TEST_F(LinkedDomains, DestroyedFactoryIsNoLongerForwardedTo)
{
    Notebook elsewhere;
    {
        // shortLived is linked both ways and destroyed when the block ends; a later post must
        // reach only the ui side.
        NoteFactory shortLived(elsewhere);
        audioFactory->link(shortLived);
        shortLived.link(*audioFactory);
    }

    audioFactory->post(new NoteFactory::Note("x"));
    audio.queue.process();
    EXPECT_TRUE(elsewhere.seen.isEmpty());
    EXPECT_EQ(ui.queue.getPendingCount(), 1);
}

TEST_F(LinkedDomains, FactoryWithoutAPipeForTheTaskIgnoresIt)
{
    Notebook other;
    TaskQueue otherQueue(4);
    auto* plain = new TargetedTaskFactory<Notebook>(&other);
    otherQueue.addOwnedSource(std::unique_ptr<TaskQueue::TaskFactory>(plain));
    // Linked one way only; plain has no pipe for Note, so nothing is queued for it.
    audioFactory->link(*plain);

    audioFactory->post(new NoteFactory::Note("x"));
    audio.queue.process();
    EXPECT_EQ(otherQueue.getPendingCount(), 0);
}

TEST_F(LinkedDomains, DescriptionNamesQueueTypeAndDelegate)
{
    NoteFactory direct(audio.notebook);
    direct.setDelegate(*audioFactory);

    // The expected format is the queue's name and a colon, then the factory's type name; a factory
    // with a delegate ends with the delegate's description in parentheses.
    EXPECT_TRUE(audioFactory->describe().startsWith("audio:"));
    EXPECT_TRUE(audioFactory->describe().endsWith("NoteFactory"));
    EXPECT_TRUE(direct.describe().endsWith("(" + audioFactory->describe() + ")"));
}

TEST(LinkableTaskFactory, TaskPostedWhileAttachedToNothingIsDismissed)
{
    Notebook notebook;
    NoteFactory unattached(notebook);
    int dismissed = 0;

    // With no queue attached the task cannot run, so it is dismissed at once: counted once and
    // never delivered.
    unattached.post(new NoteFactory::Note("lost", &dismissed));

    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(notebook.seen.isEmpty());
}
