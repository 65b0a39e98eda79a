/*
 * Builds the editor's main screen and runs the file-chooser flow for FXP presets. The constructor
 * takes the editor's default size, registers the screen as a UI service, and adds the absorber and
 * dialog layer straight to the editor. It shows text errors in debug mode, builds the menu button,
 * tip line and logos as the setup's flags ask, and registers the HELP section. Save and load both
 * go through launchChooser, whose callback reaches writeFxpFile or readFxpFile only while the
 * screen lives. A save that would replace a file waits for a confirm dialog before savePresetFile.
 */
#include "editor/MainScreen.h"

#include "document/FxpFileLocations.h"
#include "document/FxpPresetFile.h"
#include "document/PluginStateBase.h"
#include "editor/AudioEditorBase.h"
#include "editor/ConfirmDialog.h"
#include "editor/Dialogs.h"
#include "editor/MainMenu.h"
#include "editor/MainScreenSetupProvider.h"
#include "editor/MultiMessageDialog.h"
#include "editor/ProductStyles.h"
#include "editor/SystemInformationDialog.h"
#include "editor/UiDomainOwner.h"
#include "resources/EmbeddedResources.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/ReplacingFileWriter.h"
#include "services/SystemInformationService.h"
#include "services/Texts.h"
#include "services/UpdateCheck.h"
#include "shell/EventFactory.h"
#include "ui/base/Bounds.h"
#include "ui/base/TopLeft.h"
#include "ui/controls/ClickControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/GradientElement.h"
#include "ui/elements/RegionParser.h"
#include "ui/elements/SvgElement.h"
#include "ui/elements/TextElement.h"
#include "ui/elements/TipView.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/menus/PopupCloseClickAbsorber.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

namespace
{
constexpr auto ui = ServiceDomain::ui;
constexpr auto shared = ServiceDomain::shared;
// The address the maker-logo button offers to open after the dialogs' confirmation.
constexpr char const* makerWebsite = "https://morvane.example";
// Size of the text-error dialog in pixels.
constexpr int textErrorWidth = 800;
constexpr int textErrorHeight = 400;

// One launcher is shared by every screen and stays empty until setChooserLauncher fills it; while
// it is empty, launchChooser falls back to launchWithJuce.
MainScreen::ChooserLauncher& chooserLauncher()
{
    static MainScreen::ChooserLauncher launcher;
    return launcher;
}

// Runs the chooser asynchronously and hands on its URL result, which JUCE leaves empty when the
// user cancels.
void launchWithJuce(juce::FileChooser& chooser, int flags, std::function<void(juce::URL const&)> done)
{
    chooser.launchAsync(flags, [done = std::move(done)](juce::FileChooser const& finished)
                        { done(finished.getURLResult()); });
}
} // namespace

MainScreen::MainScreen(AudioEditorBase& editorToFill)
    : ImagePanel(*editorToFill.getServiceProvider()), editor(editorToFill),
      updateCheck(getServices().getService<UpdateCheck>(shared)),
      productFactory(getServices().getService<UiDomainOwner>(shared)),
      preferences(getServices().getService<Preferences>(shared)),
      eventFactory(getServices().getService<EventFactory>(ui)),
      dialogs(getServices().getService<Dialogs>(ui)),
      mainMenuBuilder(getServices().getService<MainMenuBuilder>(ui)),
      setup(getServices().getService<MainScreenSetupProvider>(ui).getSetup())
{
    // The size is set first because addLayers and addMenuLayer size their layers from the screen's
    // width and height.
    auto const size = editor.getDefaultSize();
    setSize(size.x, size.y);
    getServices().registerExternalService(ui, interfaceName(), this);
    setVisible(true);
    editor.addChildComponent(this);
    addLayers();
    // Text errors are checked only in debug mode, after addLayers has given the dialogs their
    // layer.
    if (Texts::getInstance().isDebugMode())
        showTextErrors();
    // Brings the dialog layer above the children added before it without taking keyboard focus.
    dialogLayer->toFront(false);
    // The menu goes on its own full-size layer when the setup asks for one, else straight onto the
    // screen.
    mainMenu = std::make_unique<MainMenu>(getServices(), setup.menuLayer ? addMenuLayer() : *this);
    // A flag of 0 builds the part; any other value leaves it out, and its getter then returns
    // null.
    if (setup.tipViewFlag == 0)
        buildTipView();
    if (setup.partnerLogoFlag == 0)
        buildPartnerLogo();
    // The maker logo is also built when its style mode is 0, whatever its flag says.
    if (setup.makerLogoFlag == 0 || setup.makerLogoStyleMode == 0)
        buildMakerLogo();
    addHelpMenuSection();
}

MainScreen::~MainScreen()
{
    // The chooser goes first, then the menu, both before the base-class parts of the screen are
    // torn down.
    fileChooser.reset();
    mainMenu.reset();
}

void MainScreen::setImage(EmbeddedResource const& asset, bool atHalfSize)
{
    ImagePanel::setImage(asset, atHalfSize);
    // Marks the screen opaque, so JUCE need not paint what lies behind it.
    setOpaque(true);
}

// The absorber and the dialog layer lie over everything else in the editor.
void MainScreen::addLayers()
{
    absorber = new PopupCloseClickAbsorber(getServices());
    absorber->setAlwaysOnTop(true);
    // The absorber starts with empty bounds and is registered under its interface name so other
    // code can fetch it.
    absorber->setBounds(0, 0, 0, 0);
    editor.addChildComponent(absorber);
    getServices().registerExternalService(ui, PopupCloseClickAbsorber::interfaceName(), absorber);

    dialogLayer = new HxComponent(getServices());
    dialogLayer->setSize(getWidth(), getHeight());
    // The layer lets clicks pass through itself but lets its children take them.
    dialogLayer->setInterceptsMouseClicks(false, true);
    dialogLayer->setAlwaysOnTop(true);
    dialogLayer->setVisible(true);
    editor.addChildComponent(dialogLayer);
    dialogs.initialize(*dialogLayer);
}

// Over the screen and under the dialogs; only the button on it takes clicks.
juce::Component& MainScreen::addMenuLayer()
{
    menuLayer = new HxComponent(getServices());
    menuLayer->setSize(getWidth(), getHeight());
    menuLayer->setInterceptsMouseClicks(false, true);
    menuLayer->setVisible(true);
    editor.addChildComponent(menuLayer);
    return *menuLayer;
}

juce::StringArray MainScreen::textErrorLines(juce::StringArray const& errors, juce::String const& sourceName)
{
    juce::StringArray lines(errors);
    // Example: no errors with source BinaryData give the lines "Text source: BinaryData" and
    // "Unknown error.".
    if (lines.isEmpty())
        lines.add("Unknown error.");
    lines.insert(0, "Text source: " + sourceName);
    return lines;
}

void MainScreen::showTextErrors()
{
    auto& texts = Texts::getInstance();
    auto const replacementsHold = texts.checkReplacements();
    auto const errors = texts.getErrors();
    // The dialog appears when a replacement check fails or any error is listed, even with no
    // listed errors, in which case the lines say "Unknown error.".
    if (replacementsHold && errors.isEmpty())
        return;
    // A file source is named by the path stored in the preferences; any other source shows as
    // BinaryData.
    auto const source = texts.getSource().kind == TextSourceKind::File
                            ? preferences.read(PreferenceKeys::TextsFilePath)
                            : juce::String("BinaryData");
    auto const lines = textErrorLines(errors, source);
    // The dialog reads markup; the path and the parser's words quoting the file show whole.
    juce::StringArray shown;
    for (auto const& line : lines)
        shown.add(RegionParser::escape(line));
    dialogs.open(std::make_unique<MultiMessageDialog>(textErrorWidth, textErrorHeight, "Text Errors",
                                                      juce::StringArray{"OK", "Copy errors"}, shown),
                 [lines](int index)
                 {
                     // Button 1 is "Copy errors"; the clipboard gets the unescaped lines with an
                     // empty line between each pair.
                     if (index == 1)
                         juce::SystemClipboard::copyTextToClipboard(lines.joinIntoString("\n\n"));
                 });
}

void MainScreen::buildTipView()
{
    auto& services = getServices();
    tipView = new TipView(services, &ProductStyles::tipView);
    // The tip line neither takes clicks itself nor lets its children take them.
    tipView->setInterceptsMouseClicks(false, false);
    tipView->addElement(ElementNames::BACK_ELEMENT, new BackgroundElement(services, &ProductStyles::tipBack));
    auto* text = new TextElement(services, &ProductStyles::tipText);
    text->setKindStyle("e", &ProductStyles::tipTextKinds);
    tipView->addElement(ElementNames::TEXT_ELEMENT, text);
    tipView->addElement(ElementNames::LEFT_GRADIENT_ELEMENT,
                        new GradientElement(services, GradientElement::toRight(), &ProductStyles::tipFade));
    tipView->addElement(ElementNames::RIGHT_GRADIENT_ELEMENT,
                        new GradientElement(services, GradientElement::toLeft(), &ProductStyles::tipFade));
    tipView->addTo(*this, Bounds(setup.tipViewBounds));
}

ClickControl& MainScreen::buildLogoButton(EmbeddedResource const& asset, StyleWrapper const& style)
{
    // The logo button's only element is the SVG, used in every state; the caller gives it a tip, a
    // click action and a position.
    auto* button = new ClickControl(getServices(), {});
    button->addElement(ElementNames::FRONT,
                       new SvgElement(getServices(), SvgElement::everyState(asset), style));
    return *button;
}

void MainScreen::buildPartnerLogo()
{
    partnerLogoButton = &buildLogoButton(*setup.partnerLogo, &ProductStyles::accentButtonIcon);
    partnerLogoButton->setTip(setup.partnerLinkTitle + ".");
    partnerLogoButton->setOnClick(
        [this] { dialogs.confirmOpenWebsite(setup.partnerLinkTitle, setup.partnerLinkAddress); });
    // A button with no default size is placed as if it were 0 by 0.
    auto const size = partnerLogoButton->getDefaultSize().value_or(juce::Point<int>());
    // Position mode 1 pins the logo to the bottom-left corner: on a 300-pixel-high screen, a
    // 40-pixel-high logo gets y = 260. Other modes use the setup's position.
    auto const position = setup.partnerLogoPositionMode == 1 ? juce::Point<int>(0, getHeight() - size.y)
                                                             : setup.partnerLogoPosition;
    partnerLogoButton->addTo(*this, TopLeft(position.x, position.y));
}

void MainScreen::buildMakerLogo()
{
    // Style mode 1 draws the given logo; otherwise a bare button is handed to the setup's styling
    // function, when one is set.
    if (setup.makerLogoStyleMode == 1)
        makerLogoButton = &buildLogoButton(*setup.makerLogo, &ProductStyles::greyButtonIcon);
    else
    {
        makerLogoButton = new ClickControl(getServices(), {});
        if (setup.makerLogoStyling)
            setup.makerLogoStyling(*makerLogoButton);
    }
    auto const title = Texts::getInstance().dialogVisitWebsiteTitleMorvane.getText();
    makerLogoButton->setTip(title + ".");
    makerLogoButton->setOnClick([this, title]
                                { dialogs.confirmOpenWebsite(title, juce::URL(makerWebsite)); });
    auto const size = makerLogoButton->getDefaultSize().value_or(juce::Point<int>());
    // Position mode 1 pins the logo to the bottom-right corner: a 600 by 300 screen with an 80 by
    // 40 logo gives (520, 260).
    auto const position = setup.makerLogoPositionMode == 1
                              ? juce::Point<int>(getWidth() - size.x, getHeight() - size.y)
                              : setup.makerLogoPosition;
    makerLogoButton->addTo(*this, TopLeft(position.x, position.y));
}

// "HELP": the tutorials, the update message or page; every address passes the dialogs' https check.
void MainScreen::addHelpMenuSection()
{
    // The callback fills the section from the state it finds when called, so the items follow the
    // current identity and update message.
    mainMenuBuilder.add(
        helpMenuSection,
        [screen = juce::Component::SafePointer<MainScreen>(this)](CallbackPopupMenu& menu)
        {
            // The menu can outlive the screen, and a destroyed screen adds no items.
            if (screen == nullptr)
                return;
            auto const& identity = screen->productFactory.getIdentity();
            auto& screenDialogs = screen->dialogs;
            if (identity.tutorialsAddress.isNotEmpty())
                menu.addItem([&screenDialogs, address = identity.tutorialsAddress]
                             { screenDialogs.openInBrowser(address); },
                             Texts::getInstance().mainMenuOpenWebTutorials.getText());
            // A held update message replaces the update-page item with one that reopens the
            // message, marked with the same icon as the menu button's marker.
            if (screen->updateCheck.getLastMessage().isNotEmpty())
            {
                MenuItemSetup marker;
                marker.icons.emplace();
                marker.icons->fill(SvgSource::of(EmbeddedResources::main_menu_update_marker_svg));
                marker.style = StyleWrapper(&ProductStyles::iconMenu);
                menu.addItem(
                    [screen]
                    {
                        // Here the hint gains a full stop, unlike the event path in MainMenu.
                        if (screen != nullptr)
                            screen->mainMenu->showUpdateMessage(juce::String(MainMenu::newMessageHint) + ".");
                    },
                    "Update Available", true, false, marker);
            }
            else if (identity.updatePageAddress.isNotEmpty())
                menu.addItem([&screenDialogs, address = identity.updatePageAddress]
                             { screenDialogs.openInBrowser(address); },
                             juce::String("Check for Updates (") + JucePlugin_VersionString + ")");
            // System Information is added in every case, as the last item.
            menu.addItem(
                [screen]
                {
                    if (screen != nullptr)
                        screen->showSystemInformation();
                },
                "System Information");
        });
}

void MainScreen::showSystemInformation()
{
    auto const size = editor.getDefaultSize();
    auto report = getServices().getService<SystemInformationService>(ServiceDomain::shared).createReport();
    // Each side is the default size capped at the maximum, less the margin: a default size of 1000
    // by 400 gives 800 by 350.
    dialogs.open(std::make_unique<SystemInformationDialog>(
                     std::min(size.x, systemInformationMaxWidth) - systemInformationMargin,
                     std::min(size.y, systemInformationMaxHeight) - systemInformationMargin,
                     "SYSTEM INFORMATION", juce::StringArray{"OK", "Copy"}, std::move(report)),
                 [](int) {});
}

void MainScreen::addFxpMenuEntriesToPresetMenuSection()
{
    // Unlike HELP, the constructor does not register this section.
    mainMenuBuilder.add(presetMenuSection,
                        [screen = juce::Component::SafePointer<MainScreen>(this)](CallbackPopupMenu& menu)
                        {
                            menu.addItem(
                                [screen]
                                {
                                    if (screen != nullptr)
                                        screen->loadFxp();
                                },
                                "Load FXP");
                            menu.addItem(
                                [screen]
                                {
                                    // "Save FXP" always writes in the Zip format.
                                    if (screen != nullptr)
                                        screen->saveFxp(PluginStateTransmitter::Format::Zip);
                                },
                                "Save FXP");
                        });
}

void MainScreen::setChooserLauncher(ChooserLauncher launcher)
{
    // Replaces the launcher shared by every screen; an empty function brings back the JUCE
    // chooser.
    chooserLauncher() = std::move(launcher);
}

// The chooser replaces the one held before; its result reaches the screen only while the screen lives.
void MainScreen::launchChooser(juce::String const& title, juce::File const& start, int chooserFlags,
                               std::function<void(MainScreen&, juce::URL const&)> done)
{
    // Assigning here destroys any chooser still held, so only the latest one stays.
    fileChooser = std::make_unique<juce::FileChooser>(title, start, FxpFileLocations::pattern);
    auto finished = [screen = juce::Component::SafePointer<MainScreen>(this),
                     done = std::move(done)](juce::URL const& chosen)
    {
        // A cancelled chooser gives an empty URL, which is not a local file, so done is skipped.
        if (screen != nullptr && chosen.isLocalFile())
            done(*screen, chosen);
    };
    if (auto const& launcher = chooserLauncher())
        launcher(*fileChooser, start, chooserFlags, std::move(finished));
    else
        launchWithJuce(*fileChooser, chooserFlags, std::move(finished));
}

void MainScreen::saveFxp(PluginStateTransmitter::Format format)
{
    auto const& programName = getServices().getService<PluginStateBase>(ui).metaData.programName.getValue();
    // The proposal is built from the FXP directory in the preferences and the current program
    // name.
    auto const proposed =
        FxpFileLocations::proposeFile(FxpFileLocations::getFxpDirectory(preferences), programName);
    // Not warnAboutOverwriting: the dialogs would ask about the name typed, before the extension is added,
    // and the editor asks about the file written.
    launchChooser(Texts::getInstance().fxpSaveDialogTitle.getText(), proposed,
                  juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                  [format](MainScreen& screen, juce::URL const& chosen)
                  { screen.writeFxpFile(chosen, format); });
}

void MainScreen::loadFxp()
{
    launchChooser(Texts::getInstance().fxpLoadDialogTitle.getText(),
                  FxpFileLocations::getFxpDirectory(preferences),
                  juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                  [](MainScreen& screen, juce::URL const& chosen) { screen.readFxpFile(chosen); });
}

// The one question before a file is replaced, about the file written and naming its folder. What the writer
// refuses in its place (a folder, a FIFO, a device) is not asked about: the write fails at once saying why. A
// choice made for a name that is not UTF-8, or whose file with the extension stands for one, comes first.
void MainScreen::writeFxpFile(juce::URL const& chosen, PluginStateTransmitter::Format format)
{
    auto const picked = chosen.getLocalFile();
    // file is the pick with the extension applied, and it can differ from picked.
    auto const file = FxpFileLocations::withExtension(picked);
    // A name that is not UTF-8 ends the save here, and the refusal goes through the event factory.
    if (FxpPresetFile::refuseSaveOfNameNotUtf8(chosen, file, eventFactory))
        return;
    // With nothing to replace, the save runs at once without a dialog.
    if (!ReplacingFileWriter::replacesAFile(file))
    {
        savePresetFile(file, format);
        return;
    }
    auto const& texts = Texts::getInstance();
    // Name and folder are escaped because the prompt is read as markup.
    auto const prompt = texts.fxpSaveReplacePrompt.format(
        {{"name", RegionParser::escape(file.getFileName())},
         {"folder", RegionParser::escape(file.getParentDirectory().getFullPathName())}});
    // The hint explains a file whose name is not the one typed.
    auto const hint = file == picked ? juce::String() : texts.fxpSaveReplaceHint.getText();
    // The dialog is taller when it carries the hint.
    dialogs.open(std::make_unique<ConfirmDialog>(
                     Dialogs::dialogWidth,
                     hint.isEmpty() ? Dialogs::messageHeight : Dialogs::messageWithHintHeight,
                     texts.fxpSaveReplaceTitle.getText(),
                     juce::StringArray{texts.fxpSaveReplaceButtonReplace.getText(),
                                       texts.fxpSaveReplaceButtonCancel.getText()},
                     prompt, hint),
                 [screen = juce::Component::SafePointer<MainScreen>(this), file, format](int button)
                 {
                     // Button 0 is Replace; Cancel, or a screen gone in the meantime, writes
                     // nothing. The file and format are copied into the callback.
                     if (button == 0 && screen != nullptr)
                         screen->savePresetFile(file, format);
                 });
}

void MainScreen::savePresetFile(juce::File const& file, PluginStateTransmitter::Format format)
{
    // The transmitter, the state factory, the event factory and the preferences go to the save as
    // one bundle.
    auto& transmitter = getServices().getService<PluginStateTransmitter>(shared);
    FxpPresetFile::save(file, format,
                        {transmitter, productFactory.getStateFactory(), eventFactory, preferences});
}

void MainScreen::readFxpFile(juce::URL const& chosen)
{
    // A name that is not UTF-8 ends the load before the file is read.
    if (FxpPresetFile::refuseLoadOfNameNotUtf8(chosen, eventFactory))
        return;
    auto& transmitter = getServices().getService<PluginStateTransmitter>(shared);
    FxpPresetFile::load(chosen.getLocalFile(),
                        {transmitter, productFactory.getStateFactory(), eventFactory, preferences});
}
