#pragma once

#include "document/PluginStateTransmitter.h"
#include "editor/ImagePanel.h"
#include "editor/MainScreenSetup.h"
#include "shell/Service.h"

#include <functional>
#include <memory>

class AudioEditorBase;
class ClickControl;
class Dialogs;
class EventFactory;
class MainMenu;
class MainMenuBuilder;
class PopupCloseClickAbsorber;
class Preferences;
class StyleWrapper;
class TipView;
class UiDomainOwner;
class UpdateCheck;

// The editor's background and frame ("MainScreen"): the background image, the close-click absorber and
// the dialog layer on top of everything, the main-menu button (on a layer of its own when the setup
// says so), the tip line, the two logo buttons and the "HELP" and "PRESET" menu sections. The first
// child of the editor.
class MainScreen : public ImagePanel, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(MainScreen)

    static constexpr int helpMenuSection = 8;
    static constexpr int presetMenuSection = 2;
    static constexpr int systemInformationMaxWidth = 850;
    static constexpr int systemInformationMaxHeight = 450;
    static constexpr int systemInformationMargin = 50;

    // Launches a file chooser (made with the start file) with the flags and hands its result (empty when
    // cancelled) to the callback, as the chooser's URL with its marks. The tests replace it to choose without
    // a dialog.
    using ChooserLauncher = std::function<void(juce::FileChooser& chooser, juce::File const& start, int flags,
                                               std::function<void(juce::URL const&)>)>;

    // The UI domain must be filled; adds itself to the editor.
    explicit MainScreen(AudioEditorBase& editor);
    ~MainScreen() override;

    void setImage(EmbeddedResource const& asset, bool halfSize) override;

    // Registers "Load FXP" and "Save FXP" with the main menu's "PRESET" section.
    void addFxpMenuEntriesToPresetMenuSection();
    // Opens the save chooser; the chosen file gets the document in the format.
    void saveFxp(PluginStateTransmitter::Format format);
    // Opens the load chooser; the chosen file is loaded as a preset.
    void loadFxp();
    // Opens the System Information dialog over a new report, sized after the editor's default size.
    void showSystemInformation();

    // The full-size layer of the main-menu button when the setup asks for one, else null.
    juce::Component* getMenuLayer() const { return menuLayer; }
    juce::Component& getDialogLayer() const { return *dialogLayer; }
    PopupCloseClickAbsorber& getAbsorber() const { return *absorber; }
    MainMenu& getMainMenu() const { return *mainMenu; }
    TipView* getTipView() const { return tipView; }
    ClickControl* getPartnerLogoButton() const { return partnerLogoButton; }
    ClickControl* getMakerLogoButton() const { return makerLogoButton; }
    juce::FileChooser* getFileChooser() const { return fileChooser.get(); }

    static void setChooserLauncher(ChooserLauncher launcher);

    // The lines of the text-error dialog: the source first, then the errors (or "Unknown error.").
    static juce::StringArray textErrorLines(juce::StringArray const& errors, juce::String const& sourceName);

private:
    void addLayers();
    juce::Component& addMenuLayer();
    void showTextErrors();
    void buildTipView();
    void buildPartnerLogo();
    void buildMakerLogo();
    void addHelpMenuSection();
    ClickControl& buildLogoButton(EmbeddedResource const& asset, StyleWrapper const& style);
    void launchChooser(juce::String const& title, juce::File const& start, int flags,
                       std::function<void(MainScreen&, juce::URL const&)> done);
    void writeFxpFile(juce::URL const& chosen, PluginStateTransmitter::Format format);
    void savePresetFile(juce::File const& file, PluginStateTransmitter::Format format);
    void readFxpFile(juce::URL const& chosen);

    HxComponent* menuLayer = nullptr;
    HxComponent* dialogLayer = nullptr;
    PopupCloseClickAbsorber* absorber = nullptr;
    ClickControl* partnerLogoButton = nullptr;
    ClickControl* makerLogoButton = nullptr;
    AudioEditorBase& editor;
    UpdateCheck& updateCheck;
    UiDomainOwner& productFactory;
    Preferences& preferences;
    EventFactory& eventFactory;
    Dialogs& dialogs;
    MainMenuBuilder& mainMenuBuilder;
    MainScreenSetup const setup;
    std::unique_ptr<MainMenu> mainMenu;
    TipView* tipView = nullptr;
    std::unique_ptr<juce::FileChooser> fileChooser;
};
