/*
 * Tests the editor's main screen: its layout from the product setup, the tip line, the logo links,
 * an optional menu layer, and saving and loading FXP presets through the menu or the screen's own
 * calls. Each test opens and starts an editor whose dialogs DialogsOnScreen watches, while
 * ScriptedChooser replaces the screen's file-chooser launcher so each launch is recorded and
 * answered by the test. An answer runs the screen's stored callback, and a tick then lets the
 * editor act on the chosen file; each failure or question shows as one dialog whose title and
 * texts are compared. EditorOnDesktop puts the window on the desktop so the real popup menu can be
 * opened with a mouse press and driven with keys.
 */
#include "editor/MainScreen.h"

#include "document/FxpFileFailure.h"
#include "document/PluginState.h"
#include "editor/AudioEditor.h"
#include "editor/DialogTestSupport.h"
#include "editor/MainMenu.h"
#include "editor/MainScreenSetupProvider.h"
#include "instance/ProductFactory.h"
#include "resources/EmbeddedResources.h"
#include "services/ChosenFile.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/Texts.h"
#include "support/ScopedEnvironment.h"
#include "ui/PaintedImage.h"
#include "ui/controls/MoveControl.h"
#include "ui/elements/TipClient.h"
#include "ui/elements/TipView.h"
#include "ui/elements/TipViewLayout.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/menus/PopupCloseClickAbsorber.h"
#include "ui/style/UiConstants.h"
#include "ui/support/DesktopFocus.h"
#include "ui/support/MarkupText.h"
#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace
{
// Members are built in declaration order before the constructor body runs, so DialogsOnScreen
// already watches the editor when it is opened.
class MainScreenTest : public ::testing::Test
{
protected:
    MainScreenTest() { editor.openAndStart(); }

    // Valid only while the editor is open; the cast throws if the window is not an AudioEditor.
    MainScreen& screen() const { return *dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen; }

    MouseGestures mouse;
    EditorInstance editor;
    DialogsOnScreen dialogs{editor};
};
} // namespace

TEST_F(MainScreenTest, LaysTheScreenOutAsTheProductSetupSays)
{
    auto& main = screen();
    auto& window = *editor.editor();
    EXPECT_EQ(window.getChildComponent(0), &main);
    // The screen fills the 604 by 308 default size at zoom 100, and its background drawable ends
    // at that same corner.
    EXPECT_EQ(main.getBounds(), juce::Rectangle<int>(0, 0, 604, 308));
    EXPECT_TRUE(main.isOpaque());
    ASSERT_NE(main.getDrawable(), nullptr);
    EXPECT_EQ(main.getDrawable()->getBounds().getBottomRight(), juce::Point<int>(604, 308));

    EXPECT_EQ(main.getTipView()->getBounds(), juce::Rectangle<int>(254, 190, 305, 20));
    EXPECT_EQ(main.getPartnerLogoButton()->getPosition(), juce::Point<int>(30, 18));
    EXPECT_EQ(main.getMakerLogoButton()->getPosition(), juce::Point<int>(386, 216));
    EXPECT_EQ(main.getMainMenu().getButton().getPosition(), juce::Point<int>(577, 6));
    EXPECT_EQ(main.getMainMenu().getButton().getParentComponent(), &main);
    // This product's setup asks for no menu layer, so the menu button sits directly on the main
    // screen.
    EXPECT_EQ(main.getMenuLayer(), nullptr);

    // The click absorber and the dialog layer are children of the window, not of the screen, and
    // stay on top.
    for (auto* layer : {static_cast<juce::Component*>(&main.getAbsorber()), &main.getDialogLayer()})
    {
        EXPECT_EQ(layer->getParentComponent(), &window);
        EXPECT_TRUE(layer->isAlwaysOnTop());
    }
    EXPECT_EQ(main.getDialogLayer().getBounds(), main.getBounds());
    // The ui services hand out these same objects, so code that looks them up reaches the visible
    // screen.
    EXPECT_EQ(&editor.services().getService<MainScreen>(ServiceDomain::ui), &main);
    EXPECT_EQ(&editor.services().getService<PopupCloseClickAbsorber>(ServiceDomain::ui), &main.getAbsorber());
}

TEST_F(MainScreenTest, TheTipLineShowsTheStatusAndThenTheTipUnderThePointer)
{
    auto& tip = *screen().getTipView();
    // Before the pointer enters any control, the line shows the status text.
    EXPECT_EQ(tip.getShownText(), "Tovrel 2.0.9");

    auto& logo = *screen().getMakerLogoButton();
    logo.getTipClient()->mouseEnter(MouseGestures::event(logo, MouseGestures::centre(logo)));
    // The tick lets the tip view take up the entered control's tip.
    editor.tick();
    // Shown as the product controls left it: without its full stop.
    EXPECT_EQ(tip.getShownText(), Texts::getInstance().dialogVisitWebsiteTitleMorvane.getText());
}

// The fades at both ends of the tip line run from opaque black at the line's end to transparent black
// inside it.
TEST_F(MainScreenTest, TheTipLinesFadesRunFromOpaqueBlackToTransparentBlack)
{
    auto& tip = *screen().getTipView();
    auto& logo = *screen().getMakerLogoButton();
    logo.getTipClient()->setTip(
        "A tip far wider than the tip line, so that it scrolls from its right to its left");
    logo.getTipClient()->mouseEnter(MouseGestures::event(logo, MouseGestures::centre(logo)));
    editor.tick();
    // The tip is wider than the line, so it scrolls; the fades are read in that state.
    ASSERT_TRUE(tip.getTipLayout().getCycle().isScrolling());

    struct Fade
    {
        juce::Identifier name;
        bool opaqueOnTheLeft;
    };
    for (auto const& [name, opaqueOnTheLeft] :
         {Fade{ElementNames::LEFT_GRADIENT_ELEMENT, true}, Fade{ElementNames::RIGHT_GRADIENT_ELEMENT, false}})
        for (float scale : {1.0f, 2.0f})
        {
            auto* fade = tip.getElement(name);
            ASSERT_NE(fade, nullptr);
            // Wider than two pixels, so the first and last columns read below lie apart.
            ASSERT_GT(fade->getWidth(), 2) << name.toString();
            // Each fade is painted at scales 1 and 2, and its middle row is sampled at the first
            // and last pixel.
            auto const image = PaintedImage::of(*fade, scale);
            auto const row = image.getHeight() / 2;
            auto const outer = image.getPixelAt(opaqueOnTheLeft ? 0 : image.getWidth() - 1, row);
            auto const inner = image.getPixelAt(opaqueOnTheLeft ? image.getWidth() - 1 : 0, row);
            auto const where = name.toString() + " at " + juce::String(scale);
            // 0xE8 is 232 and 0x18 is 24 of 255, so a little blending at the ends still passes.
            EXPECT_GE(outer.getAlpha(), 0xE8) << where;
            EXPECT_LE(inner.getAlpha(), 0x18) << where;
            for (auto const& pixel : {outer, inner})
                EXPECT_EQ(pixel.getRed() + pixel.getGreen() + pixel.getBlue(), 0) << where;
        }
}

TEST_F(MainScreenTest, TheLogosAskBeforeOpeningTheirWebsites)
{
    juce::StringArray opened;
    // The browser is replaced by a recorder, so confirming a link adds its address instead of
    // opening anything.
    dialogs.dialogs().setBrowser([&](juce::URL const& address, auto const&)
                                 { opened.add(address.toString(true)); });
    for (auto* logo : {screen().getPartnerLogoButton(), screen().getMakerLogoButton()})
    {
        // Each click opens one question; pushing its button 0 confirms and closes it before the
        // next logo is clicked.
        MouseGestures::click(*logo);
        ASSERT_EQ(dialogs.backdrops().size(), 1u);
        dialogs.push(*dialogs.top(), 0);
    }
    // The partner logo's address comes first, then the maker's, matching the click order.
    EXPECT_EQ(opened, (juce::StringArray{"https://delvanti.example", "https://morvane.example"}));
}

namespace
{
// The product with a main-screen setup that asks for the menu layer.
class MenuLayerProduct : public ProductFactory
{
public:
    // The base services are built first; the provider added after them carries the product setup
    // with only menuLayer switched on.
    void createUiServices() override
    {
        ProductFactory::createUiServices();
        auto setup = MainScreenSetupProvider::createProductSetup();
        setup.menuLayer = true;
        addService(ServiceDomain::ui, std::make_unique<MainScreenSetupProvider>(std::move(setup)));
    }
};
} // namespace

TEST(MainScreenMenuLayer, ASetupCanPutTheMenuButtonOnAFullSizeLayerThatLetsClicksThrough)
{
    // The factory passed in decides which services the instance builds.
    EditorInstance editor(std::make_unique<MenuLayerProduct>());
    auto& window = dynamic_cast<AudioEditor&>(editor.openAndStart());
    auto& main = *window.mainScreen;
    auto* layer = main.getMenuLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParentComponent(), &window);
    EXPECT_EQ(layer->getBounds(), main.getBounds());
    // Child order puts the menu layer above the screen and below the dialog layer, so dialogs
    // still cover the menu button.
    EXPECT_LT(window.getIndexOfChildComponent(&main), window.getIndexOfChildComponent(layer));
    EXPECT_LT(window.getIndexOfChildComponent(layer),
              window.getIndexOfChildComponent(&main.getDialogLayer()));

    auto& button = main.getMainMenu().getButton();
    EXPECT_EQ(button.getParentComponent(), layer);
    EXPECT_EQ(button.getPosition(), juce::Point<int>(577, 6));
    // The layer takes a click only where the button lies; elsewhere it reaches the screen's controls.
    auto const onButton = button.getBounds().getCentre();
    // Hit testing is true over the button and false over the mix knob, so clicks elsewhere fall
    // through to the screen.
    EXPECT_TRUE(layer->hitTest(onButton.x, onButton.y));
    auto const onMix = window.mixKnob->getBounds().getCentre();
    EXPECT_FALSE(layer->hitTest(onMix.x, onMix.y));

    // The editor's zoom reaches the layer like every other layer of the editor.
    window.setZoom(125);
    EXPECT_EQ(layer->getTransform(), main.getTransform());
    EXPECT_EQ(layer->getTransform(), juce::AffineTransform::scale(1.25f));
}

TEST(ImagePanel, TellsSvgTextFromBitmaps)
{
    // Two embedded SVG resources are recognised as SVG, and the embedded bank file is not.
    EXPECT_TRUE(ImagePanel::isSvg(EmbeddedResources::background_svg));
    EXPECT_TRUE(ImagePanel::isSvg(EmbeddedResources::button_main_menu_svg));
    EXPECT_FALSE(ImagePanel::isSvg(EmbeddedResources::VstBank_fxb));
}

TEST(MainScreenTextErrors, TheSourceComesFirstAndAnEmptyListReadsUnknownError)
{
    // The source line comes first; an empty error list adds "Unknown error." after it, otherwise
    // the errors follow in order.
    EXPECT_EQ(MainScreen::textErrorLines({}, "BinaryData"),
              (juce::StringArray{"Text source: BinaryData", "Unknown error."}));
    EXPECT_EQ(MainScreen::textErrorLines({"a", "b"}, "/tmp/texts.txt"),
              (juce::StringArray{"Text source: /tmp/texts.txt", "a", "b"}));
}

namespace main_screen_test
{
namespace
{
constexpr auto ui = ServiceDomain::ui;

// Chooses files without a dialog: the launches are recorded and answered by the test.
class ScriptedChooser
{
public:
    // Installs a launcher that records the start file and flags of each launch and keeps the
    // completion callback until the test answers it.
    ScriptedChooser()
    {
        MainScreen::setChooserLauncher(
            [this](juce::FileChooser&, juce::File const& start, int flags,
                   std::function<void(juce::URL const&)> done)
            {
                launches.push_back({start, flags});
                pending = std::move(done);
            });
    }
    // Installs an empty launcher on destruction so the lambda capturing this is not called after
    // the object is gone.
    ~ScriptedChooser() { MainScreen::setChooserLauncher({}); }

    void choose(juce::File const& file) { hand(juce::URL(file)); }
    // As the choosers hand over a file chosen for a name that is not UTF-8.
    void chooseMarkedNameNotUtf8(juce::File const& file)
    {
        // The mark travels as a URL parameter set to 1 on the chosen file's URL.
        hand(juce::URL(file).withParameter(ChosenFile::nameNotUtf8Mark, "1"));
    }

    struct Launch
    {
        juce::File initial;
        int flags;
    };
    // Every launch is appended, so tests check the count and index the launches in order.
    std::vector<Launch> launches;
    std::function<void(juce::URL const&)> pending;

private:
    void hand(juce::URL const& chosen)
    {
        // Answering with no launch pending fails the test; the callback is moved out first so a
        // launch it starts can store a new one.
        ASSERT_TRUE(pending);
        auto const done = std::exchange(pending, {});
        done(chosen);
    }
};

// An editor on the desktop whose main menu is opened by a press on its button and driven with the keys.
class EditorOnDesktop
{
public:
    // Placed at 100, 100, added to the desktop and shown so JUCE popup menus have a peer; whether
    // the window took the focus is kept in focused.
    explicit EditorOnDesktop(EditorInstance& editorInstance) : editor(editorInstance)
    {
        auto& window = editor.openAndStart();
        window.setTopLeftPosition(100, 100);
        window.addToDesktop(0);
        window.setVisible(true);
        focused = takeDesktopFocus(*window.getPeer());
    }

    ~EditorOnDesktop()
    {
        // Open menus are dismissed and their posted messages run before the window leaves the
        // desktop, so no menu outlives its peer.
        juce::PopupMenu::dismissAllActiveMenus();
        runPostedMessages();
        if (auto* window = editor.editor())
            window->removeFromDesktop();
    }

    // Presses the main-menu button and chooses the item with the text.
    void chooseFromMainMenu(juce::String const& text)
    {
        auto& services = editor.services();
        auto& lookAndFeel = services.getService<HxLookAndFeel>(ui);
        auto& button = dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen->getMainMenu().getButton();
        auto const at =
            editor.editor()->getLocalPoint(&button, button.getLocalBounds().getCentre()).toFloat();
        auto* peer = editor.editor()->getPeer();
        // A press then a release at the same point; the current modifiers are set to match each
        // event, as JUCE reads them while handling it.
        for (auto const down : {true, false})
        {
            auto const keys =
                down ? juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys();
            juce::ModifierKeys::currentModifiers = keys;
            peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at, keys,
                                   juce::MouseInputSource::defaultPressure,
                                   juce::MouseInputSource::defaultOrientation,
                                   juce::Time::currentTimeMillis());
        }
        juce::Component* window = nullptr;
        // Pumps the message loop until the look and feel lists a menu window, keeping the last one
        // listed.
        ASSERT_TRUE(pumpUntil(
            [&]
            {
                lookAndFeel.getMenuWindows().forEach([&](juce::Component& w) { window = &w; });
                return window != nullptr;
            }));
        ASSERT_TRUE(focused) << "JUCE dismisses a menu while none of the program's windows has the focus";
        // rowOf counts from 1, so an item at row 3 takes three down keys before return chooses it.
        for (int i = 0; i < rowOf(text); ++i)
            window->keyPressed(juce::KeyPress(juce::KeyPress::downKey));
        window->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        // Waits for the menu to close, then runs the posted messages so the chosen item's action
        // takes place.
        pumpUntil([&] { return lookAndFeel.getMenuWindows().getNumWindows() == 0; });
        runPostedMessages();
    }

private:
    // The item's place among the rows the keys can select, from 1.
    int rowOf(juce::String const& text) const
    {
        auto& services = editor.services();
        CallbackPopupMenu menu(services, services.getService<HxLookAndFeel>(ui));
        services.getService<MainMenuBuilder>(ui).build(menu);
        int row = 0;
        for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        {
            auto const& entry = item.getItem();
            // Only enabled, non-header entries with a positive id can be reached by keys, so only
            // they count.
            if (entry.itemID > 0 && entry.isEnabled && !entry.isSectionHeader)
                ++row;
            if (entry.text == text)
                return row;
        }
        ADD_FAILURE() << "No row " << text;
        return 0;
    }

    EditorInstance& editor;

public:
    bool focused = false;
};

juce::uint32 bigEndianAt(juce::MemoryBlock const& bytes, size_t offset)
{
    // Reads four bytes at the offset as a big-endian 32-bit value, the byte order of the preset
    // header fields checked below.
    auto const* data = static_cast<juce::uint8 const*>(bytes.getData()) + offset;
    return juce::ByteOrder::bigEndianInt(data);
}

// Moves six parameters to fixed values with a default context, so two instances changed this way
// can be compared after one of them round-trips through a file.
void changeDocument(PluginState& document)
{
    StateUpdateContext const context;
    document.mix.getModifier().setValue(0.35f, context);
    document.bandOn.getModifier().setValue(true, context);
    document.bandFrequency.getModifier().setValue(0.6f, context);
    document.usedWave.getModifier().setValue(Defs::WaveId::Wave5, context);
    document.loopLength.getModifier().setValue(Defs::LfoLength::Eighth, context);
    document.speedType.getModifier().setValue(OscControllerBeatRetriggeredSpeedType::HostSync, context);
}

void expectSameDocument(PluginState const& a, PluginState const& b)
{
    EXPECT_FLOAT_EQ(a.mix.getValue(), b.mix.getValue());
    EXPECT_EQ(a.bandOn.getValue(), b.bandOn.getValue());
    EXPECT_FLOAT_EQ(a.bandFrequency.getValue(), b.bandFrequency.getValue());
    EXPECT_EQ(a.usedWave.getValue(), b.usedWave.getValue());
    EXPECT_EQ(a.loopLength.getValue(), b.loopLength.getValue());
    EXPECT_EQ(a.speedType.getValue(), b.speedType.getValue());
    // All 16 waves are compared: first their point counts, then each point in order.
    for (int wave = 0; wave < 16; ++wave)
    {
        auto const& pointsA = a.waves.getElement(wave)->getPoints();
        auto const& pointsB = b.waves.getElement(wave)->getPoints();
        ASSERT_EQ(pointsA.size(), pointsB.size()) << wave;
        for (size_t i = 0; i < pointsA.size(); ++i)
            EXPECT_EQ(*pointsA[i], *pointsB[i]) << wave;
    }
}

juce::AudioBuffer<float> renderNoise(ProductInstance& instance)
{
    // Prepared at 48000 Hz with blocks of 512; one second of stereo noise from seed 7, so every
    // call renders the same input.
    instance.prepare(48000.0, 512);
    juce::AudioBuffer<float> input(2, 48000);
    juce::Random random(7);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < input.getNumSamples(); ++i)
            input.setSample(channel, i, random.nextFloat() - 0.5f);
    return instance.render(input);
}

class MainScreenPresets : public ::testing::Test
{
protected:
    // The temporary file only supplies a unique path; it becomes a folder here and is deleted with
    // its contents afterwards. The chooser is built after it, so a test may launch choosers from
    // its first line.
    MainScreenPresets() { EXPECT_TRUE(folder.getFile().createDirectory()); }
    ~MainScreenPresets() override { folder.getFile().deleteRecursively(); }

    juce::TemporaryFile folder;
    ScriptedChooser chooser;
    MouseGestures mouse;
};
} // namespace

TEST_F(MainScreenPresets, SaveAndLoadThroughTheMenuCarryTheDocumentToAnotherInstance)
{
    // The source editor lives in its own scope, so it is closed and off the desktop before the
    // file is read.
    auto const file = folder.getFile().getChildFile("Mine.fxp");
    {
        EditorInstance source;
        changeDocument(source.instance.uiDocument());
        EditorOnDesktop desktop(source);
        desktop.chooseFromMainMenu("Save FXP");
        ASSERT_EQ(chooser.launches.size(), 1u);
        // A new document offers Untitled.fxp as the start file.
        EXPECT_EQ(chooser.launches[0].initial.getFileName(), "Untitled.fxp");
        // The dialogs ask about the name typed, not the file written: the editor asks instead.
        EXPECT_EQ(chooser.launches[0].flags & juce::FileBrowserComponent::warnAboutOverwriting, 0);
        // Chosen without an extension; the editor adds .fxp, so the file written is Mine.fxp.
        chooser.choose(folder.getFile().getChildFile("Mine"));
    }

    juce::MemoryBlock bytes;
    ASSERT_TRUE(file.loadFileAsData(bytes));
    ASSERT_GT(bytes.getSize(), 160u);
    // n is the chunk length: everything after the 160-byte header.
    auto const n = static_cast<juce::uint32>(bytes.getSize() - 160);
    EXPECT_EQ(juce::String(static_cast<char const*>(bytes.getData()), 4), "CcnK");
    // The byte count covers all but the first 8 bytes: (n + 160) - 8 = n + 152.
    EXPECT_EQ(bigEndianAt(bytes, 4), n + 152);
    EXPECT_EQ(juce::String(static_cast<char const*>(bytes.getData()) + 8, 4), "FBCh");
    EXPECT_EQ(bigEndianAt(bytes, 12), 1u);
    EXPECT_EQ(juce::String(static_cast<char const*>(bytes.getData()) + 16, 4), "QDW7");
    EXPECT_EQ(bigEndianAt(bytes, 20), 0x00020009u);
    EXPECT_EQ(bigEndianAt(bytes, 24), 1u);
    // The 128 bytes from offset 28 to 155 are all zero.
    EXPECT_EQ(juce::MemoryBlock(static_cast<char const*>(bytes.getData()) + 28, 128),
              juce::MemoryBlock(128, true));
    // The chunk length stored at offset 156 must equal n.
    EXPECT_EQ(bigEndianAt(bytes, 156), n);
    // The chunk starts with the zip marker, matching the format chosen for the save.
    EXPECT_EQ(juce::String(static_cast<char const*>(bytes.getData()) + 160, 5), "#zip#");

    // Changed the same way but never saved: the reference the loaded instance must match.
    EditorInstance expected;
    changeDocument(expected.instance.uiDocument());
    EditorInstance target;
    {
        EditorOnDesktop desktop(target);
        desktop.chooseFromMainMenu("Load FXP");
        ASSERT_EQ(chooser.launches.size(), 2u);
        // The load chooser starts in the folder of the last save.
        EXPECT_EQ(chooser.launches[1].initial, folder.getFile());
        chooser.choose(file);
        // The tick lets the editor apply the loaded document.
        target.tick();
    }
    expectSameDocument(target.instance.uiDocument(), expected.instance.uiDocument());
    // Both instances render the same noise; the audio-side documents are compared only after
    // rendering.
    auto const loaded = renderNoise(target.instance);
    auto const reference = renderNoise(expected.instance);
    expectSameDocument(target.instance.audioDocument(), expected.instance.audioDocument());
    // Non-silent output keeps the comparison meaningful; every 97th sample of both channels must
    // then match exactly.
    EXPECT_GT(loaded.getMagnitude(0, loaded.getNumSamples()), 0.0f);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < loaded.getNumSamples(); i += 97)
            ASSERT_EQ(loaded.getSample(channel, i), reference.getSample(channel, i)) << i;
}

TEST_F(MainScreenPresets, AFileThatIsNoPresetOpensTheFailureDialogAndChangesNothing)
{
    auto const file = folder.getFile().getChildFile("short.fxp");
    // 169 zero bytes: longer than the 160-byte header, but holding none of its fields.
    ASSERT_TRUE(file.replaceWithData(std::string(169, '\0').data(), 169));
    EditorInstance editor;
    DialogsOnScreen dialogs(editor);
    editor.openAndStart();
    auto& document = editor.instance.uiDocument();
    auto const mix = document.mix.getValue();

    // loadFxp launches the chooser directly, without the menu.
    dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen->loadFxp();
    chooser.choose(file);
    editor.tick();

    // A failed load leaves the document as it was.
    EXPECT_FLOAT_EQ(document.mix.getValue(), mix);
    ASSERT_EQ(dialogs.backdrops().size(), 1u);
    juce::String shown;
    for (auto* text : DialogsOnScreen::texts(*dialogs.top()))
        shown += DialogsOnScreen::shownText(*text);
    EXPECT_TRUE(shown.contains(Texts::getInstance().errorPresetFailedToLoadBinaryData.getText())) << shown;
}

// A fresh home often has no documents folder: both choosers start in the home folder, and a file typed into
// the missing documents folder fails with a text that names the folder and says what is wrong.
TEST_F(MainScreenPresets, InAHomeWithoutDocumentsTheChoosersStartAtHomeAndAFailedSaveSaysWhy)
{
    auto const home = folder.getFile();
    // HOME points at the empty temporary folder, so the documents folder does not exist.
    ScopedEnvironment homeVariable("HOME", home.getFullPathName().toRawUTF8());
    ASSERT_FALSE(juce::File::getSpecialLocation(juce::File::userDocumentsDirectory).exists());
    EditorInstance editor;
    DialogsOnScreen dialogs(editor);
    editor.openAndStart();
    // Clearing the remembered folder leaves the choosers without a stored start.
    editor.services().getService<Preferences>(ServiceDomain::shared).write(PreferenceKeys::FxpDirectory, {});
    auto& screen = *dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen;

    screen.loadFxp();
    // An empty answer ends the load without a file, so the save's launch is the second one.
    chooser.choose({});
    screen.saveFxp(PluginStateTransmitter::Format::Zip);
    ASSERT_EQ(chooser.launches.size(), 2u);
    EXPECT_EQ(chooser.launches[0].initial, home);
    // The save starts at Untitled.fxp in the home folder, not in the missing documents folder.
    EXPECT_EQ(chooser.launches[1].initial, home.getChildFile("Untitled.fxp"));

    auto const documents = home.getChildFile("Documents");
    // A file typed into the missing Documents folder; the save fails once the tick runs.
    chooser.choose(documents.getChildFile("mypreset.fxp"));
    editor.tick();
    ASSERT_EQ(dialogs.backdrops().size(), 1u);
    auto const texts = DialogsOnScreen::texts(*dialogs.top());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(DialogsOnScreen::title(*dialogs.top()), "THE PRESET FILE COULD NOT BE WRITTEN:");
    EXPECT_EQ(DialogsOnScreen::shownText(*texts[0]),
              documents.getChildFile("mypreset.fxp").getFullPathName());
    EXPECT_EQ(DialogsOnScreen::shownText(*texts[1]),
              Texts::getInstance().fxpSaveFolderMissing.format({{"folder", documents.getFullPathName()}}));
    EXPECT_TRUE(DialogsOnScreen::shownText(*texts[1]).contains(documents.getFullPathName()));
    // Saves screenshots of the failure dialog at zoom 100 and 200.
    for (auto const zoom : {100, 200})
        EXPECT_TRUE(PaintedImage::saveScreenshot(
            PaintedImage::of(*editor.editor(), static_cast<float>(zoom) / 100.0f),
            "editor-" + juce::String(zoom) + "-save-fxp-failed.png"));
}

// A preset file moved away since it was chosen: the dialog names the file and says it is gone.
TEST_F(MainScreenPresets, AFileThatCannotBeReadOpensTheFailureDialogWithItsReason)
{
    // Never created, so reading it fails as missing.
    auto const missing = folder.getFile().getChildFile("moved away.fxp");
    EditorInstance editor;
    DialogsOnScreen dialogs(editor);
    editor.openAndStart();
    dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen->loadFxp();
    chooser.choose(missing);
    editor.tick();

    ASSERT_EQ(dialogs.backdrops().size(), 1u);
    auto const texts = DialogsOnScreen::texts(*dialogs.top());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(DialogsOnScreen::title(*dialogs.top()), "THE PRESET FILE COULD NOT BE READ:");
    EXPECT_EQ(DialogsOnScreen::shownText(*texts[0]), missing.getFullPathName());
    EXPECT_EQ(DialogsOnScreen::shownText(*texts[1]), Texts::getInstance().fxpLoadFileMissing.getText());
    for (auto const zoom : {100, 200})
        EXPECT_TRUE(PaintedImage::saveScreenshot(
            PaintedImage::of(*editor.editor(), static_cast<float>(zoom) / 100.0f),
            "editor-" + juce::String(zoom) + "-load-fxp-failed.png"));
}

// The dialogs ask nothing. Before an existing preset file is replaced the editor asks once, naming the file
// written and its folder whole, with the hint where the extension made it: Cancel leaves every file as it
// was, Replace writes that file alone. A folder in its place is not asked about and fails with its reason.
TEST_F(MainScreenPresets, AnExistingPresetFileIsReplacedAfterOneQuestionNamingItAndItsFolder)
{
    // Bytes of the files the test places; a file still holding them was not written.
    juce::MemoryBlock const kept("kept", 4);
    EditorInstance editor;
    DialogsOnScreen dialogs(editor);
    editor.openAndStart();
    auto& screen = *dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen;
    auto const bytesOf = [](juce::File const& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData(bytes);
        return bytes;
    };
    // A preset is told apart from a placed file by a size over 160 bytes and its CcnK start.
    auto const holdsAPreset = [&](juce::File const& file)
    {
        auto const bytes = bytesOf(file);
        return bytes.getSize() > 160 && juce::String(static_cast<char const*>(bytes.getData()), 4) == "CcnK";
    };
    auto const& texts = Texts::getInstance();
    struct Case
    {
        juce::String chosen;
        juce::StringArray placed;
        juce::String written;
        bool hinted;
    };
    // Each case names what is chosen, the files placed beforehand, the file the save writes and
    // whether the hint shows. "Existing" with both files present writes Existing.fxp, asks with
    // the hint and leaves "Existing" alone; "Existing.FXP" keeps its own extension and shows no
    // hint; "Plain" writes Plain.fxp without asking, since only "Plain" exists; the third places
    // the file in a subfolder whose name holds brackets, a bar and a caret.
    Case const cases[] = {
        {"Existing", {"Existing", "Existing.fxp"}, "Existing.fxp", true},
        {"Existing.FXP", {"Existing.FXP"}, "Existing.FXP", false},
        {"Jo [work]|b^c/Existing", {"Jo [work]|b^c/Existing.fxp"}, "Jo [work]|b^c/Existing.fxp", true},
        {"Plain", {"Plain"}, "Plain.fxp", false},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        // Emptying the folder first keeps each case independent of the one before.
        for (auto const& child : folder.getFile().findChildFiles(juce::File::findFilesAndDirectories, false))
            ASSERT_TRUE(child.deleteRecursively());
        for (auto const& name : c.placed)
        {
            ASSERT_TRUE(folder.getFile().getChildFile(name).getParentDirectory().createDirectory().wasOk());
            ASSERT_TRUE(folder.getFile().getChildFile(name).replaceWithData(kept.getData(), kept.getSize()));
        }
        auto const written = folder.getFile().getChildFile(c.written);
        // A question comes only when the file to be written already exists.
        auto const asked = c.placed.contains(c.written);
        // Answer 1 cancels and must leave the placed bytes; answer 0 replaces and must leave a
        // preset, so each asked case saves twice.
        for (auto const answer : {1, 0})
        {
            screen.saveFxp(PluginStateTransmitter::Format::Zip);
            chooser.choose(folder.getFile().getChildFile(c.chosen));
            editor.tick();
            // Without a question the first save writes at once.
            if (!asked)
                break;
            ASSERT_EQ(dialogs.backdrops().size(), 1u);
            auto& question = *dialogs.top();
            EXPECT_EQ(DialogsOnScreen::title(question), texts.fxpSaveReplaceTitle.getText().toUpperCase());
            auto const shown = DialogsOnScreen::texts(question);
            ASSERT_EQ(shown.size(), 2u);
            // The prompt is compared as shown, with its markup removed.
            auto const prompt = shownOfMarkup(DialogsOnScreen::shownText(*shown[0]));
            EXPECT_EQ(prompt, texts.fxpSaveReplacePrompt.format(
                                  {{"name", written.getFileName()},
                                   {"folder", written.getParentDirectory().getFullPathName()}}));
            EXPECT_TRUE(prompt.contains(written.getParentDirectory().getFullPathName()));
            EXPECT_EQ(DialogsOnScreen::shownText(*shown[1]),
                      c.hinted ? texts.fxpSaveReplaceHint.getText() : juce::String());
            dialogs.push(question, answer);
            EXPECT_TRUE(dialogs.backdrops().empty());
            EXPECT_EQ(holdsAPreset(written), answer == 0);
        }
        EXPECT_TRUE(dialogs.backdrops().empty());
        EXPECT_TRUE(holdsAPreset(written));
        for (auto const& name : c.placed)
        {
            // Placed files other than the one written keep their bytes.
            if (name != c.written)
            {
                EXPECT_EQ(bytesOf(folder.getFile().getChildFile(name)), kept) << name;
            }
        }
    }

    for (auto const& child : folder.getFile().findChildFiles(juce::File::findFilesAndDirectories, false))
        ASSERT_TRUE(child.deleteRecursively());
    // A folder named Folded.fxp stands where choosing Folded would write.
    auto const folded = folder.getFile().getChildFile("Folded.fxp");
    ASSERT_TRUE(folded.createDirectory().wasOk());
    screen.saveFxp(PluginStateTransmitter::Format::Zip);
    chooser.choose(folder.getFile().getChildFile("Folded"));
    editor.tick();
    ASSERT_EQ(dialogs.backdrops().size(), 1u);
    EXPECT_EQ(DialogsOnScreen::title(*dialogs.top()), "THE PRESET FILE COULD NOT BE WRITTEN:");
    auto const failure = DialogsOnScreen::texts(*dialogs.top());
    ASSERT_EQ(failure.size(), 2u);
    EXPECT_EQ(DialogsOnScreen::shownText(*failure[0]), folded.getFullPathName());
    // No question comes; the failure carries the C library's text for EISDIR.
    EXPECT_TRUE(DialogsOnScreen::shownText(*failure[1]).contains(std::strerror(EISDIR)));
    // Nothing else was created in the folder.
    EXPECT_EQ(folder.getFile().findChildFiles(juce::File::findFilesAndDirectories, true),
              juce::Array<juce::File>{folded});
}

// The choosers mark a file chosen for a name that is not UTF-8: JUCE's for a listed name whose bytes are not
// UTF-8, shown with U+FFFD (a preset or a folder, or a path typed into such a folder), zenity's for its
// "(null)", which names a file in the folder it started in, where a "(null)" may lie. Such a save or load
// says why before it asks, writes or reads anything, naming what was chosen, and the remembered folder stays;
// so does a load of the longest name, which decoded grows past the longest, and a save of a listed preset's
// name left without ".fxp", which no chooser marks but whose file is that preset's shown name.
TEST_F(MainScreenPresets, AChoiceMarkedAsANameThatIsNotUtf8IsToldBeforeAnythingIsWrittenOrRead)
{
    // The remembered folder, stored as FxpDirectory below, must still be stored after every
    // refused choice.
    auto const remembered = folder.getFile().getChildFile("remembered");
    ASSERT_TRUE(remembered.createDirectory().wasOk());
    // A real file named (null), the name zenity's answer points at.
    auto const zenitysAnswer = folder.getFile().getChildFile("(null)");
    ASSERT_TRUE(zenitysAnswer.replaceWithText("no preset"));
    // Written through std::ofstream with the raw bytes, so the name on disk is not UTF-8.
    auto const latin1 = folder.getFile().getFullPathName().toStdString() + "/Presets \xA9 2009.fxp";
    ASSERT_TRUE(std::ofstream(latin1) << "the listed preset");
    // The File JUCE lists for that name, with U+FFFD standing for the byte, as findChildFiles
    // returns it.
    auto const listedPreset =
        folder.getFile().getChildFile(juce::String::fromUTF8("Presets \xEF\xBF\xBD 2009.fxp"));
    EditorInstance editor;
    DialogsOnScreen dialogs(editor);
    editor.openAndStart();
    auto const& preferences = editor.services().getService<Preferences>(ServiceDomain::shared);
    preferences.write(PreferenceKeys::FxpDirectory, remembered.getFullPathName());
    auto& screen = *dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen;

    auto const listedFolder = folder.getFile().getChildFile(juce::String::fromUTF8("d\xEF\xBF\xBD"));
    struct Case
    {
        char const* what;
        juce::File chosen;
        // By default a case saves, is marked and takes no screenshot.
        bool pictured = false;
        bool load = false;
        bool marked = true;
    };
    // The unmarked case's save would write the listed preset's shown name. The longest name is 251
    // replacement characters plus .fxp, 255 characters, but its UTF-8 form takes 251 × 3 + 4 = 757
    // bytes.
    Case const cases[] = {
        {"zenity's answer beside a \"(null)\"", zenitysAnswer},
        {"zenity's answer beside a \"(null)\", loaded", zenitysAnswer, false, true},
        {"a listed preset", listedPreset, true},
        {"a listed preset's name without \".fxp\", unmarked", listedPreset.withFileExtension({}), false,
         false, false},
        {"a listed folder", listedFolder},
        {"a path typed into a listed folder", listedFolder.getChildFile("x")},
        {"a load of the longest name",
         folder.getFile().getChildFile(
             juce::String::repeatedString(juce::String::fromUTF8("\xEF\xBF\xBD"), 251) + ".fxp"),
         false, true},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.load)
            screen.loadFxp();
        else
            screen.saveFxp(PluginStateTransmitter::Format::Zip);
        if (c.marked)
            chooser.chooseMarkedNameNotUtf8(c.chosen);
        else
            chooser.choose(c.chosen);
        // The tick lets the refusal show as one dialog.
        editor.tick();
        ASSERT_EQ(dialogs.backdrops().size(), 1u);
        EXPECT_EQ(DialogsOnScreen::title(*dialogs.top()),
                  c.load ? "THE PRESET FILE COULD NOT BE READ:" : "THE PRESET FILE COULD NOT BE WRITTEN:");
        auto const texts = DialogsOnScreen::texts(*dialogs.top());
        ASSERT_EQ(texts.size(), 2u);
        // The first text names the chosen path as the chooser gave it; the second says why.
        EXPECT_EQ(DialogsOnScreen::shownText(*texts[0]), c.chosen.getFullPathName());
        EXPECT_EQ(DialogsOnScreen::shownText(*texts[1]),
                  (c.load ? Texts::getInstance().fxpLoadNameNotUtf8 : Texts::getInstance().fxpSaveNameNotUtf8)
                      .getText());
        for (auto const zoom : {100, 200})
        {
            if (c.pictured)
            {
                EXPECT_TRUE(PaintedImage::saveScreenshot(
                    PaintedImage::of(*editor.editor(), static_cast<float>(zoom) / 100.0f),
                    "editor-" + juce::String(zoom) + "-save-fxp-name-not-utf8.png"));
            }
        }
        dialogs.push(*dialogs.top(), 0);
        // After each case exactly these three entries remain and both files keep their text; both
        // lists are sorted because the listing order is not fixed.
        auto expected = juce::Array<juce::File>{remembered, zenitysAnswer, listedPreset};
        auto held = folder.getFile().findChildFiles(juce::File::findFilesAndDirectories, true);
        held.sort();
        expected.sort();
        EXPECT_EQ(held, expected);
        EXPECT_EQ(zenitysAnswer.loadFileAsString(), "no preset");
        std::ifstream listed(latin1);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(listed), {}), "the listed preset");
        // The remembered folder stays as it was.
        EXPECT_EQ(preferences.read(PreferenceKeys::FxpDirectory), remembered.getFullPathName());
    }
}

// Where no chooser marked it, a name holding U+FFFD in UTF-8 is a name like any other: a new preset saves
// into a folder so named and loads back from it, a name without ".fxp" beside such a preset asks before it
// replaces it, and a preset missing from that folder is told as missing.
TEST_F(MainScreenPresets, AChosenNameHoldingTheReplacementCharacterSavesAndLoadsAsAnyOther)
{
    // This folder's name truly holds U+FFFD encoded in UTF-8, and no chooser mark is given for it.
    auto const replacementFolder = folder.getFile().getChildFile(juce::String::fromUTF8("a\xEF\xBF\xBD"));
    ASSERT_TRUE(replacementFolder.createDirectory().wasOk());
    auto const existing = folder.getFile().getChildFile(juce::String::fromUTF8("a\xEF\xBF\xBD") + "b.fxp");
    ASSERT_TRUE(existing.replaceWithText("kept"));
    EditorInstance editor;
    DialogsOnScreen dialogs(editor);
    editor.openAndStart();
    auto& document = editor.instance.uiDocument();
    auto& screen = *dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen;
    auto const mix = document.mix.getValue();

    screen.saveFxp(PluginStateTransmitter::Format::Zip);
    // A new preset saves into it with no dialog, and loading it back after mix is halved restores
    // the saved value.
    chooser.choose(replacementFolder.getChildFile("Mine"));
    editor.tick();
    EXPECT_TRUE(dialogs.backdrops().empty());
    StateUpdateContext const context;
    document.mix.getModifier().setValue(mix / 2.0f, context);
    ASSERT_NE(document.mix.getValue(), mix);
    screen.loadFxp();
    chooser.choose(replacementFolder.getChildFile("Mine.fxp"));
    editor.tick();
    EXPECT_TRUE(dialogs.backdrops().empty());
    EXPECT_FLOAT_EQ(document.mix.getValue(), mix);

    screen.saveFxp(PluginStateTransmitter::Format::Zip);
    // The name without .fxp beside the existing file brings the replace question; button 0
    // replaces the file.
    chooser.choose(existing.withFileExtension({}));
    editor.tick();
    ASSERT_EQ(dialogs.backdrops().size(), 1u);
    EXPECT_EQ(DialogsOnScreen::title(*dialogs.top()),
              Texts::getInstance().fxpSaveReplaceTitle.getText().toUpperCase());
    dialogs.push(*dialogs.top(), 0);
    EXPECT_NE(existing.loadFileAsString(), "kept");

    screen.loadFxp();
    // A missing file in that folder is told as missing, not as a name that is not UTF-8.
    chooser.choose(replacementFolder.getChildFile("gone.fxp"));
    editor.tick();
    ASSERT_EQ(dialogs.backdrops().size(), 1u);
    auto const texts = DialogsOnScreen::texts(*dialogs.top());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(DialogsOnScreen::shownText(*texts[1]), Texts::getInstance().fxpLoadFileMissing.getText());
}

TEST_F(MainScreenPresets, AChooserConfirmedAfterTheEditorClosedChangesNothing)
{
    auto const file = folder.getFile().getChildFile("late.fxp");
    EditorInstance editor;
    editor.openAndStart();
    // The chooser is still waiting when the editor closes; its late answer writes no file.
    dynamic_cast<AudioEditor&>(*editor.editor()).mainScreen->saveFxp(PluginStateTransmitter::Format::Zip);
    editor.close();
    chooser.choose(file);
    EXPECT_FALSE(file.exists());
}
} // namespace main_screen_test
