#include "Gallery.h"

#include "GalleryStyles.h"
#include "ui/UiDomainInstance.h"

#include <gtest/gtest.h>

namespace juce
{
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace
{
void pumpMessages(int milliseconds)
{
    auto const end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(milliseconds);
    while (juce::Time::getMillisecondCounter() < end)
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(5);
}

// Pointer events through the window's peer, as the windowing system delivers them, with the display's real
// pointer moved along (JUCE asks the display where the pointer is).
class Pointer
{
public:
    explicit Pointer(juce::ComponentPeer& windowPeer) : peer(windowPeer) {}

    void moveTo(juce::Component& target) { send(target.getLocalBounds().getCentre(), &target, {}); }
    void moveTo(juce::Point<int> inWindow) { send(inWindow, nullptr, {}); }
    void press(juce::Component& target) { send(target.getLocalBounds().getCentre(), &target, left); }
    void press(juce::Point<int> inWindow) { send(inWindow, nullptr, left); }
    void release(juce::Component& target) { send(target.getLocalBounds().getCentre(), &target, {}); }

private:
    void send(juce::Point<int> position, juce::Component* relativeTo, juce::ModifierKeys mods)
    {
        auto& window = peer.getComponent();
        auto const inPeer = relativeTo != nullptr ? window.getLocalPoint(relativeTo, position) : position;
        juce::Desktop::getInstance().getMainMouseSource().setScreenPosition(
            window.localPointToGlobal(inPeer).toFloat());
        peer.handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, inPeer.toFloat(), mods,
                              juce::MouseInputSource::defaultPressure, 0.0f, juce::Time::currentTimeMillis());
    }

    juce::ComponentPeer& peer;
    juce::ModifierKeys const left{juce::ModifierKeys::leftButtonModifier};
};

bool savePng(juce::Image const& image, juce::File const& file)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream stream(file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream);
}
} // namespace

// Under a virtual display with a window manager: JUCE's own pointer test gives the real answer there.
TEST(Gallery, ClicksThroughItsWindowChangeTheDocument)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "no display";
    UiDomainInstance ui;
    ui.registerSheet(std::make_unique<GalleryStyles>());
    auto& bandOn = ui.instance.uiDocument().bandOn;
    {
        Gallery gallery(ui.services());
        gallery.setTopLeftPosition(40, 40);
        // The window manager may enlarge the window; the picture keeps the gallery's own size.
        auto const designed = gallery.getLocalBounds();
        gallery.addToDesktop(0);
        gallery.setVisible(true);
        pumpMessages(300);
        auto* peer = gallery.getPeer();
        ASSERT_NE(peer, nullptr);
        Pointer pointer(*peer);
        auto& band = *gallery.getBandSwitch();

        pointer.moveTo(band);
        EXPECT_TRUE(band.isMouseOver());
        EXPECT_EQ(band.getControlState(), ControlState::OVER);
        pointer.press(band);
        EXPECT_EQ(band.getControlState(), ControlState::DOWN);
        pointer.release(band);
        EXPECT_TRUE(bandOn.getValue());
        EXPECT_EQ(band.getControlState(), ControlState::ON_OVER);

        // A press dragged off the switch and released elsewhere does not click.
        pointer.press(band);
        pointer.moveTo(juce::Point<int>(5, 5));
        EXPECT_EQ(band.getControlState(), ControlState::ON);
        pointer.release(gallery);
        EXPECT_TRUE(bandOn.getValue());

        // The picture shows the click button held down, the band switch on, and the other states.
        auto const clickButton = juce::Point<int>(50, 156);
        pointer.moveTo(clickButton);
        pointer.press(clickButton);
        EXPECT_TRUE(savePng(gallery.createComponentSnapshot(designed),
                            juce::File(TOVREL_SCREENSHOT_DIR).getChildFile("gallery-controls.png")));
        pointer.release(gallery);
        gallery.removeFromDesktop();
    }
    ui.close();
}
