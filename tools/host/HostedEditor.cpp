/*
 * Opens a plugin's editor in its own top-level window at the screen origin and pumps JUCE's
 * message queue by hand. runUntil drains the pending messages, sleeps for the poll interval and
 * checks its condition again until the stretched timeout ends. settle uses that loop to wait until
 * the editor's size and window peer have held steady for stableMilliseconds.
 */
#include "HostedEditor.h"

#include "support/TimeScale.h"

namespace juce
{
// Declared here to pump the queue one message at a time. With true, it returns false once nothing
// is pending.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace
{
constexpr int pollMilliseconds = 5;
// How long the size has to stay unchanged, with the window on screen, before settle reports done.
constexpr int stableMilliseconds = 400;

// The host's top-level window, as large as the editor. Should the window manager size it otherwise, the
// editor keeps its own size at the window's top-left corner.
class EditorWindow : public juce::Component
{
public:
    explicit EditorWindow(juce::AudioProcessorEditor& editorToShow)
    {
        setOpaque(true);
        addAndMakeVisible(editorToShow);
        setSize(editorToShow.getWidth(), editorToShow.getHeight());
    }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::darkgrey); }

    // The editor zooms after its deferred start: the window grows with it.
    void childBoundsChanged(juce::Component* child) override
    {
        // Keeps the window the same size as the editor whenever the editor resizes.
        setSize(child->getWidth(), child->getHeight());
    }
};
} // namespace

HostedEditor::HostedEditor(juce::AudioPluginInstance& plugin) : editor(plugin.createEditorIfNeeded())
{
    // With no editor the window stays null, so getScreenBounds and settle must not be called.
    if (editor == nullptr)
        return;
    window = std::make_unique<EditorWindow>(*editor);
    window->setTopLeftPosition(0, 0);
    window->addToDesktop(juce::ComponentPeer::windowAppearsOnTaskbar);
    window->setVisible(true);
    window->toFront(true);
}

HostedEditor::~HostedEditor()
{
    // Detaches the editor before deleting it, so the window never holds a deleted child. The
    // editor is destroyed before its window, and the 50 ms run lets the messages that the teardown
    // queued be handled.
    if (window != nullptr)
        window->removeChildComponent(editor.get());
    editor.reset();
    window.reset();
    runFor(50);
}

juce::Rectangle<int> HostedEditor::getScreenBounds() const
{
    return editor->getScreenBounds();
}

void HostedEditor::runFor(int milliseconds)
{
    runUntil([] { return false; }, milliseconds);
}

bool HostedEditor::runUntil(std::function<bool()> const& done, int timeoutMilliseconds)
{
    auto const end =
        juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(stretched(timeoutMilliseconds));
    while (!done())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        // Drains every pending message, then sleeps, so done() is checked between batches and not
        // after each message.
        while (juce::dispatchNextMessageOnSystemQueue(true))
        {
        }
        juce::Thread::sleep(pollMilliseconds);
    }
    return true;
}

bool HostedEditor::settle(int timeoutMilliseconds)
{
    auto size = editor->getBounds();
    auto since = juce::Time::getMillisecondCounter();
    return runUntil(
        [&]
        {
            auto const now = juce::Time::getMillisecondCounter();
            // A missing peer also restarts the count, so stable time is counted only once the
            // window is on screen.
            if (editor->getBounds() != size || window->getPeer() == nullptr)
            {
                size = editor->getBounds();
                since = now;
            }
            // Both values are unsigned counter readings, and since is never later than now, so the
            // difference is the time the size has held.
            return now - since >= static_cast<juce::uint32>(stableMilliseconds);
        },
        timeoutMilliseconds);
}
