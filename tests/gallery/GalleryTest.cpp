#include "Gallery.h"

#include "GalleryMenuSection.h"
#include "GalleryStyles.h"
#include "shell/RecordingResponder.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/ClickControl.h"
#include "ui/elements/TipClient.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/support/DesktopFocus.h"
#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>
namespace gallery_test
{

namespace
{
void pumpMessages(int milliseconds)
{
    pumpUntil([] { return false; }, milliseconds);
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
        // JUCE's modal and hover tests read the display's pointer: it must be there before the event, and the
        // display's own events for the move (without a button) must not come after it. Where the window
        // manager moves the window meanwhile, the pointer goes again.
        auto const onScreen = [&] { return window.localPointToGlobal(inPeer); };
        for (int move = 0; move < 10 && juce::Desktop::getMousePosition() != onScreen(); ++move)
        {
            auto const target = onScreen();
            juce::Desktop::getInstance().getMainMouseSource().setScreenPosition(target.toFloat());
            pumpUntil([target] { return juce::Desktop::getMousePosition() == target; }, 200);
            pumpMessages(20);
        }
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
        // The window manager hands the focus to the window once it has placed it.
        ASSERT_TRUE(takeDesktopFocus(*peer));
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

// The press that closes a menu reaches no control: here the band switch lies under it.
TEST(Gallery, APressOutsideAnOpenMenuLeavesTheBandSwitchAlone)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "no display";
    UiDomainInstance ui;
    ui.registerSheet(std::make_unique<GalleryStyles>());
    auto& services = ui.services();
    auto& lookAndFeel = services.getService<HxLookAndFeel>(ServiceDomain::ui);
    auto& bandOn = ui.instance.uiDocument().bandOn;
    ui.instance.tick(); // the instance's own status text
    juce::StringArray events;
    juce::StringArray tips;
    RecordingResponder tipLine(services.getService<AbstractEventDispatcher>(ServiceDomain::ui), tips, "tip",
                               {TipClient::tipEventId});
    {
        // The display's pointer, wherever an earlier test left it, would hover the new window's texts.
        auto const farCorner =
            juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea.getBottomRight() -
            juce::Point<int>(1, 1);
        juce::Desktop::setMousePosition(farCorner);
        pumpUntil([farCorner] { return juce::Desktop::getMousePosition() == farCorner; });
        Gallery gallery(services);
        gallery.addToDesktop(0);
        gallery.setVisible(true);
        pumpMessages(300);
        auto* peer = gallery.getPeer();
        ASSERT_NE(peer, nullptr);
        ASSERT_TRUE(takeDesktopFocus(*peer));
        Pointer pointer(*peer);
        auto& band = *gallery.getBandSwitch();
        auto& menuButton = gallery.getMenuSection().getMenuButton();

        {
            CallbackPopupMenu menu(services, lookAndFeel);
            services.getService<MainMenuBuilder>(ServiceDomain::ui).build(menu);
            menu.showMenuAsync(
                juce::PopupMenu::Options().withTargetComponent(&menuButton),
                [&] { events.add("menuClosed"); }, [&] { events.add("afterClose"); });
        }
        ASSERT_EQ(lookAndFeel.getMenuWindows().getNumWindows(), 1);
        ui.instance.tick();

        pointer.moveTo(band);
        ASSERT_EQ(lookAndFeel.getMenuWindows().getNumWindows(), 1);
        pointer.press(band);
        EXPECT_TRUE(services.getService<PopupCloseClickAbsorber>(ServiceDomain::ui).isClickArmed());
        pumpMessages(50);
        EXPECT_EQ(lookAndFeel.getMenuWindows().getNumWindows(), 0);
        events.add("release");
        pointer.release(band);
        pumpMessages(50);
        ui.instance.tick();
        EXPECT_FALSE(bandOn.getValue());
        // The closing press tells the owner at once; the absorber steps aside after it, at the release or
        // when the window manager's crossing events for the closed menu arrive first.
        EXPECT_EQ(events.indexOf("menuClosed"), 0) << events.joinIntoString("|");
        EXPECT_GT(events.indexOf("afterClose"), 0) << events.joinIntoString("|");
        EXPECT_EQ(events.size(), 3) << events.joinIntoString("|");
        EXPECT_EQ(tips, (juce::StringArray{"tip:1:Presets, scaling and help", "tip:1"}))
            << tips.joinIntoString("|");

        // Once the absorber stepped aside the switch takes clicks again.
        pointer.moveTo(band);
        pointer.press(band);
        pointer.release(band);
        EXPECT_TRUE(bandOn.getValue());
        gallery.removeFromDesktop();
    }
    ui.close();
}
} // namespace gallery_test
