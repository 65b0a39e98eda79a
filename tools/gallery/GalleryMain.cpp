// Builds the toolkit gallery on a real plugin instance's UI domain and saves a picture of it as PNG; with
// --open-menu, a picture of the gallery with its main menu open instead (this one needs a display and a
// window manager).
#include "Gallery.h"
#include "GalleryMenuSection.h"
#include "GalleryStyles.h"
#include "GalleryUiFactory.h"
#include "SystemPath.h"
#include "WritePng.h"
#include "instance/AudioProcessor.h"
#include "instance/ProductFactory.h"
#include "ui/controls/ClickControl.h"
#include "ui/menus/HxLookAndFeel.h"

#include <functional>
#include <iostream>

namespace juce
{
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace
{
// Runs the message loop until `done` holds, for at most two seconds.
bool pumpUntil(std::function<bool()> const& done)
{
    auto const end = juce::Time::getMillisecondCounter() + 2000;
    while (!done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
    }
    return true;
}

// The gallery on the desktop with its main menu open, both drawn into one picture as they stand on screen.
juce::Image pictureWithOpenMenu(Gallery& gallery, HxLookAndFeel& lookAndFeel)
{
    gallery.addToDesktop(0);
    gallery.setVisible(true);
    // JUCE closes a menu at once while no window of the program has the focus.
    pumpUntil(
        [&]
        {
            if (juce::Process::isForegroundProcess() && gallery.getPeer()->isFocused())
                return true;
            gallery.getPeer()->grabFocus();
            return false;
        });
    gallery.getMenuSection().getMenuButton().click({});
    juce::Component* window = nullptr;
    pumpUntil(
        [&]
        {
            lookAndFeel.getMenuWindows().forEach([&](juce::Component& w) { window = &w; });
            return window != nullptr;
        });
    if (window == nullptr)
        return {};
    // A highlighted row shows the highlight colours too: "150 %".
    for (int row = 0; row < 4; ++row)
        window->keyPressed(juce::KeyPress(juce::KeyPress::downKey));

    auto const menuArea = window->getScreenBounds() - gallery.getScreenPosition();
    auto const area = gallery.getLocalBounds().getUnion(menuArea);
    juce::Image picture(juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g(picture);
    g.drawImageAt(gallery.createComponentSnapshot(gallery.getLocalBounds()), -area.getX(), -area.getY());
    g.drawImageAt(window->createComponentSnapshot(window->getLocalBounds()), menuArea.getX() - area.getX(),
                  menuArea.getY() - area.getY());
    juce::PopupMenu::dismissAllActiveMenus();
    pumpUntil([&] { return lookAndFeel.getMenuWindows().getNumWindows() == 0; });
    gallery.removeFromDesktop();
    return picture;
}

int run(std::filesystem::path const& output, bool withOpenMenu)
{
    AudioProcessor processor(std::make_unique<ProductFactory>());
    auto& services = *processor.getServiceProvider();
    auto& factory = services.getService<ProductFactoryBase>(ServiceDomain::shared);
    factory.initToolkitUiDomain();
    services.registerService(ServiceDomain::ui, StylesBase::interfaceName(),
                             std::make_unique<GalleryStyles>());
    services.addService(ServiceDomain::ui, std::make_unique<GalleryUiFactory>(services));
    // As the editor's deferred start does.
    services.getService<UiFactory>(ServiceDomain::ui).createUiResources();

    bool saved = false;
    {
        Gallery gallery(services);
        // The long tip, drained by the instance timer as every 50 ms, four seconds into its scrolling.
        gallery.pointAtLongTip();
        processor.timerCallback();
        gallery.advanceTipClock(4000);
        auto const picture =
            withOpenMenu ? pictureWithOpenMenu(gallery, services.getService<HxLookAndFeel>(ServiceDomain::ui))
                         : gallery.createComponentSnapshot(gallery.getLocalBounds());
        saved = writePngOrComplain(picture, output);
    }
    factory.closeUiDomain();
    return saved ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    bool const withOpenMenu = argc == 3 && juce::String(argv[1]) == "--open-menu";
    if (argc != 2 && !withOpenMenu)
    {
        std::cerr << "usage: TovrelGallery [--open-menu] <picture.png>\n";
        return 2;
    }
    auto const output = SystemPath::absoluteOrComplain(argv[argc - 1]);
    if (!output)
        return 1;
    juce::ScopedJuceInitialiser_GUI juce;
    return run(*output, withOpenMenu);
}
