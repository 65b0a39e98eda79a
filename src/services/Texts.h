/*
 * Declares the process-wide text table: a StandardTextManager subclass that holds one
 * TextDeclaration per text. Each declaration is built from the table itself and its identifier,
 * and some also from a list of argument names. The private constructor leaves getInstance as the
 * only way to obtain the object. The base is constructed first, then the declarations from top to
 * bottom in declaration order. On destruction they go from bottom to top, before the base.
 */
#pragma once

#include "services/StandardTextManager.h"
#include "services/TextDeclaration.h"

// The program's text table: one object per process, one declaration per text identifier, named after it.
// Read a text as Texts::getInstance().waveTip.getText(), fill one with arguments as
// Texts::getInstance().waveTooManyPoints.format({{"maxPoints", "10"}}).
class Texts : public StandardTextManager
{
public:
    // Built on first use (concurrent first calls wait for one construction); lives until the program
    // is unloaded.
    static Texts& getInstance();

    // Its body runs first; then the declarations are destroyed in reverse order and
    // StandardTextManager last, so no declaration outlives the manager it was given.
    ~Texts() override;

    // Each declaration receives *this while Texts is still being built, when only the base and the
    // declarations above it exist. Its identifier string equals the member name, as in every
    // declaration here; keep the two equal when adding or renaming one.
    TextDeclaration emptyText{*this, "emptyText"};
    TextDeclaration emailBlacklist{*this, "emailBlacklist"};
    TextDeclaration ctrlClickFor0{*this, "ctrlClickFor0"};
    TextDeclaration ctrlClickFor0Cpu{*this, "ctrlClickFor0Cpu"};

    // From bypass through deletePresetTitle, no declaration has an argument list.
    TextDeclaration bypass{*this, "bypass"};
    TextDeclaration mainMenuButton{*this, "mainMenuButton"};
    TextDeclaration mainMenuShowLegacyPresetsHint{*this, "mainMenuShowLegacyPresetsHint"};
    TextDeclaration mainMenuMidiTriggerOptions{*this, "mainMenuMidiTriggerOptions"};
    TextDeclaration mainMenuTriggerSmoothing6msLatency{*this, "mainMenuTriggerSmoothing6msLatency"};
    TextDeclaration mainMenuTriggerSmoothingUpTo6msLatency{*this, "mainMenuTriggerSmoothingUpTo6msLatency"};
    TextDeclaration mainMenuTriggerSmoothingUpTo6msLatencyHint{*this,
                                                               "mainMenuTriggerSmoothingUpTo6msLatencyHint"};
    TextDeclaration mainMenuOpenWebTutorials{*this, "mainMenuOpenWebTutorials"};

    TextDeclaration helpButton{*this, "helpButton"};

    TextDeclaration dryWetMix{*this, "dryWetMix"};
    TextDeclaration maxPolyphonyReached{*this, "maxPolyphonyReached"};

    TextDeclaration loadPreviousPreset{*this, "loadPreviousPreset"};
    TextDeclaration loadNextPreset{*this, "loadNextPreset"};
    TextDeclaration loadPresetSuccess{*this, "loadPresetSuccess"};
    TextDeclaration loadPresetFailedNewerVersion{*this, "loadPresetFailedNewerVersion"};

    TextDeclaration presetAlreadyKnown{*this, "presetAlreadyKnown"};
    TextDeclaration presetSaved{*this, "presetSaved"};
    TextDeclaration presetLike{*this, "presetLike"};
    TextDeclaration presetMenu{*this, "presetMenu"};

    TextDeclaration forMorePresets{*this, "forMorePresets"};
    TextDeclaration sync{*this, "sync"};
    TextDeclaration syncMessageOtherInstance{*this, "syncMessageOtherInstance"};
    TextDeclaration deletePresetTitle{*this, "deletePresetTitle"};
    // The braced list names the arguments a caller fills through format, just as the class
    // comment's example pairs waveTooManyPoints with maxPoints. Here the one argument is
    // presetName.
    TextDeclaration deletePresetQuestion{*this, "deletePresetQuestion", {"presetName"}};
    TextDeclaration deletePresetHint{*this, "deletePresetHint"};

    // The library and audioTriggering declarations all have no argument list.
    TextDeclaration toggleLibrary{*this, "toggleLibrary"};
    TextDeclaration libraryShowcasePresetsPack{*this, "libraryShowcasePresetsPack"};
    TextDeclaration libraryShowcasePresetsPackTeaser{*this, "libraryShowcasePresetsPackTeaser"};
    TextDeclaration libraryAllPresetsPack{*this, "libraryAllPresetsPack"};
    TextDeclaration libraryAllPresetsPackTeaser{*this, "libraryAllPresetsPackTeaser"};

    TextDeclaration libraryMyPresetsPack{*this, "libraryMyPresetsPack"};
    TextDeclaration libraryMyPresetsPackTeaser{*this, "libraryMyPresetsPackTeaser"};
    TextDeclaration libraryLikedFilterButton{*this, "libraryLikedFilterButton"};
    TextDeclaration libraryRenamePresetDialogTitle{*this, "libraryRenamePresetDialogTitle"};
    TextDeclaration libraryRenamePresetDialogText{*this, "libraryRenamePresetDialogText"};

    TextDeclaration audioTriggeringConfigure{*this, "audioTriggeringConfigure"};
    TextDeclaration audioTriggeringUseSidechain{*this, "audioTriggeringUseSidechain"};
    TextDeclaration audioTriggeringAlgorithm{*this, "audioTriggeringAlgorithm"};
    TextDeclaration audioTriggeringDelay{*this, "audioTriggeringDelay"};
    TextDeclaration audioTriggeringSolo{*this, "audioTriggeringSolo"};
    TextDeclaration audioTriggeringFilter{*this, "audioTriggeringFilter"};
    TextDeclaration audioTriggeringThreshold{*this, "audioTriggeringThreshold"};
    TextDeclaration audioTriggeringDetail{*this, "audioTriggeringDetail"};
    TextDeclaration audioTriggeringMidiOut{*this, "audioTriggeringMidiOut"};

    TextDeclaration fxpLoadDialogTitle{*this, "fxpLoadDialogTitle"};
    TextDeclaration fxpSaveDialogTitle{*this, "fxpSaveDialogTitle"};
    // fxpLoadFileNotAccessible and fxpSaveCannotCreateFile take path, and the three declarations
    // after them take folder.
    TextDeclaration fxpLoadFileNotAccessible{*this, "fxpLoadFileNotAccessible", {"path"}};
    TextDeclaration fxpSaveCannotCreateFile{*this, "fxpSaveCannotCreateFile", {"path"}};
    TextDeclaration fxpSaveFolderMissing{*this, "fxpSaveFolderMissing", {"folder"}};
    TextDeclaration fxpSaveNoPermission{*this, "fxpSaveNoPermission", {"folder"}};
    TextDeclaration fxpSaveReadOnlyFileSystem{*this, "fxpSaveReadOnlyFileSystem", {"folder"}};
    TextDeclaration fxpSaveDiskFull{*this, "fxpSaveDiskFull"};
    TextDeclaration fxpSaveNotRegularFile{*this, "fxpSaveNotRegularFile"};
    TextDeclaration fxpLoadFileMissing{*this, "fxpLoadFileMissing"};
    TextDeclaration fxpLoadNameNotUtf8{*this, "fxpLoadNameNotUtf8"};
    TextDeclaration fxpSaveNameNotUtf8{*this, "fxpSaveNameNotUtf8"};
    TextDeclaration fxpLoadNoPermission{*this, "fxpLoadNoPermission"};
    TextDeclaration fxpLoadIsFolder{*this, "fxpLoadIsFolder"};
    TextDeclaration fxpLoadNotRegularFile{*this, "fxpLoadNotRegularFile"};
    // fxpSystemReason takes reason, and fxpSaveReplacePrompt below takes both name and folder;
    // callers pass each argument by the name the list declares.
    TextDeclaration fxpSystemReason{*this, "fxpSystemReason", {"reason"}};
    TextDeclaration fxpSaveReplaceTitle{*this, "fxpSaveReplaceTitle"};
    TextDeclaration fxpSaveReplacePrompt{*this, "fxpSaveReplacePrompt", {"name", "folder"}};
    TextDeclaration fxpSaveReplaceHint{*this, "fxpSaveReplaceHint"};
    TextDeclaration fxpSaveReplaceButtonReplace{*this, "fxpSaveReplaceButtonReplace"};
    TextDeclaration fxpSaveReplaceButtonCancel{*this, "fxpSaveReplaceButtonCancel"};

    TextDeclaration openGlTitle{*this, "openGlTitle"};
    TextDeclaration openGlQuestion{*this, "openGlQuestion"};
    // Only openGlCountdown in this group has an argument, countdown.
    TextDeclaration openGlCountdown{*this, "openGlCountdown", {"countdown"}};
    TextDeclaration openGlButtonYes{*this, "openGlButtonYes"};
    TextDeclaration openGlButtonNo{*this, "openGlButtonNo"};
    TextDeclaration openGlTimeout{*this, "openGlTimeout"};
    TextDeclaration openGlActivated{*this, "openGlActivated"};

    // The dialog declarations from here through dialogMidiSetupNote have no argument list.
    TextDeclaration dialogSetPresetNameTitle{*this, "dialogSetPresetNameTitle"};
    TextDeclaration dialogSetPresetNamePrompt{*this, "dialogSetPresetNamePrompt"};
    TextDeclaration dialogSetPresetNameHint{*this, "dialogSetPresetNameHint"};
    TextDeclaration dialogSetPresetAuthorPrompt{*this, "dialogSetPresetAuthorPrompt"};
    TextDeclaration dialogNewsletterRequestTitle{*this, "dialogNewsletterRequestTitle"};
    TextDeclaration dialogNewsletterRequestPrompt{*this, "dialogNewsletterRequestPrompt"};
    TextDeclaration dialogNewsletterRequestHint{*this, "dialogNewsletterRequestHint"};
    TextDeclaration dialogNewsletterRequestThanks{*this, "dialogNewsletterRequestThanks"};
    TextDeclaration dialogMidiSetupTitle{*this, "dialogMidiSetupTitle"};
    TextDeclaration dialogMidiSetupExtendedTitle{*this, "dialogMidiSetupExtendedTitle"};

    TextDeclaration dialogMidiSetupPrompt{*this, "dialogMidiSetupPrompt"};
    TextDeclaration dialogMidiSetupExtendedPrompt{*this, "dialogMidiSetupExtendedPrompt"};
    TextDeclaration dialogMidiSetupExtendedInfo{*this, "dialogMidiSetupExtendedInfo"};
    TextDeclaration dialogMidiSetupLinkBox{*this, "dialogMidiSetupLinkBox"};
    TextDeclaration dialogMidiSetupDevice{*this, "dialogMidiSetupDevice"};
    TextDeclaration dialogMidiSetupChannel{*this, "dialogMidiSetupChannel"};
    TextDeclaration dialogMidiSetupOctave{*this, "dialogMidiSetupOctave"};
    TextDeclaration dialogMidiSetupNote{*this, "dialogMidiSetupNote"};
    TextDeclaration dialogVisitWebsiteTitleMorvane{*this, "dialogVisitWebsiteTitleMorvane"};

    // The two website-title declarations take no arguments, while the prompt and failure texts
    // after them both take url.
    TextDeclaration dialogVisitWebsiteTitleTovrelDelvanti{*this, "dialogVisitWebsiteTitleTovrelDelvanti"};
    TextDeclaration dialogVisitWebsitePrompt{*this, "dialogVisitWebsitePrompt", {"url"}};
    TextDeclaration dialogVisitWebsiteFailed{*this, "dialogVisitWebsiteFailed", {"url"}};

    // The download declarations and the error declarations down to
    // errorPresetFailedToLoadBinaryData have no argument list.
    TextDeclaration downloadFilesDialogTitle{*this, "downloadFilesDialogTitle"};
    TextDeclaration downloadFilesDialogButtonCancel{*this, "downloadFilesDialogButtonCancel"};
    TextDeclaration downloadFilesDialogButtonDownload{*this, "downloadFilesDialogButtonDownload"};
    TextDeclaration downloadFilesCancelledTitle{*this, "downloadFilesCancelledTitle"};

    TextDeclaration downloadFilesCancelledHint{*this, "downloadFilesCancelledHint"};
    TextDeclaration downloadFilesCancelledButton{*this, "downloadFilesCancelledButton"};
    TextDeclaration downloadFilesConfirmedTitle{*this, "downloadFilesConfirmedTitle"};
    TextDeclaration downloadFilesConfirmedButton{*this, "downloadFilesConfirmedButton"};

    TextDeclaration errorMidiOpenDeviceFailed{*this, "errorMidiOpenDeviceFailed"};
    TextDeclaration errorPresetFailedToLoadHeadline{*this, "errorPresetFailedToLoadHeadline"};
    TextDeclaration errorPresetFailedToLoadDefault{*this, "errorPresetFailedToLoadDefault"};
    TextDeclaration errorPresetFailedToLoadBinaryData{*this, "errorPresetFailedToLoadBinaryData"};
    // errorPresetAuthorNotFound takes name, and its Suggestion variant below takes name and
    // similarName.
    TextDeclaration errorPresetAuthorNotFound{*this, "errorPresetAuthorNotFound", {"name"}};
    TextDeclaration errorPresetAuthorNotFoundSuggestion{
        *this, "errorPresetAuthorNotFoundSuggestion", {"name", "similarName"}};
    TextDeclaration errorInternetNoConnection{*this, "errorInternetNoConnection"};
    TextDeclaration errorInternetConnectionTimeout{*this, "errorInternetConnectionTimeout"};
    TextDeclaration errorInternetConnectionBroken{*this, "errorInternetConnectionBroken"};
    TextDeclaration errorInternetProtocolError{*this, "errorInternetProtocolError"};

    TextDeclaration errorInternet404{*this, "errorInternet404"};
    // In this block, serverResponse here and directory and file just below are the only arguments.
    TextDeclaration errorInternetServerError{*this, "errorInternetServerError", {"serverResponse"}};
    TextDeclaration errorInternetUnknownError{*this, "errorInternetUnknownError"};
    TextDeclaration errorCouldNotCreateDirectory{*this, "errorCouldNotCreateDirectory", {"directory"}};
    TextDeclaration errorCouldNotCreateFile{*this, "errorCouldNotCreateFile", {"file"}};
    TextDeclaration preferencesNotSaved{*this, "preferencesNotSaved"};
    TextDeclaration errorInvalidEmailAddress{*this, "errorInvalidEmailAddress"};

    // The wave declarations from here through wavePasteConfirm have no argument list, except
    // wavePatternTooManyPoints.
    TextDeclaration waveZoomEditor{*this, "waveZoomEditor"};
    TextDeclaration waveToggleNoteGrid{*this, "waveToggleNoteGrid"};
    TextDeclaration waveMoveLeft{*this, "waveMoveLeft"};
    TextDeclaration waveMoveRight{*this, "waveMoveRight"};
    TextDeclaration waveFlat{*this, "waveFlat"};
    TextDeclaration waveSine{*this, "waveSine"};
    TextDeclaration waveSineCurve{*this, "waveSineCurve"};
    TextDeclaration waveSaw{*this, "waveSaw"};
    TextDeclaration waveSquare{*this, "waveSquare"};
    TextDeclaration waveTriangle{*this, "waveTriangle"};

    TextDeclaration waveRandom{*this, "waveRandom"};
    TextDeclaration waveDoublePattern{*this, "waveDoublePattern"};
    TextDeclaration waveEgLinear{*this, "waveEgLinear"};
    TextDeclaration waveEgExponential{*this, "waveEgExponential"};
    TextDeclaration waveDeletePoints{*this, "waveDeletePoints"};
    TextDeclaration waveSnap{*this, "waveSnap"};
    TextDeclaration waveUndo{*this, "waveUndo"};
    TextDeclaration waveRedo{*this, "waveRedo"};
    TextDeclaration waveMore{*this, "waveMore"};
    TextDeclaration wavePenLine{*this, "wavePenLine"};

    TextDeclaration wavePenTriangle{*this, "wavePenTriangle"};
    TextDeclaration wavePenDucking{*this, "wavePenDucking"};
    TextDeclaration waveSelection{*this, "waveSelection"};
    TextDeclaration waveClearSelection{*this, "waveClearSelection"};
    TextDeclaration waveMoveResizeSelection{*this, "waveMoveResizeSelection"};
    TextDeclaration wavePointButton{*this, "wavePointButton"};
    TextDeclaration waveTip{*this, "waveTip"};
    // wavePatternTooManyPoints takes action. Below it, waveTooManyPoints takes maxPoints and
    // wavePosition takes yLabel, xValue and yValue.
    TextDeclaration wavePatternTooManyPoints{*this, "wavePatternTooManyPoints", {"action"}};
    TextDeclaration waveCopyConfirm{*this, "waveCopyConfirm"};
    TextDeclaration wavePasteConfirm{*this, "wavePasteConfirm"};

    TextDeclaration waveTooManyPoints{*this, "waveTooManyPoints", {"maxPoints"}};
    TextDeclaration wavePosition{*this, "wavePosition", {"yLabel", "xValue", "yValue"}};
    // From here to the end, no declaration has an argument list, so each is read through getText
    // as the class comment shows.
    TextDeclaration oneShotEndSlider{*this, "oneShotEndSlider"};
    TextDeclaration oneShotEndSliderTovrel{*this, "oneShotEndSliderTovrel"};

    TextDeclaration lfoLength{*this, "lfoLength"};
    TextDeclaration lfoLengthOscilloscope{*this, "lfoLengthOscilloscope"};
    TextDeclaration lfoLengthWithoutPitch{*this, "lfoLengthWithoutPitch"};
    TextDeclaration lfoSpeedFrequency{*this, "lfoSpeedFrequency"};
    TextDeclaration lfoSpeedFrequencyOscilloscope{*this, "lfoSpeedFrequencyOscilloscope"};
    TextDeclaration lfoSpeedPeriod{*this, "lfoSpeedPeriod"};
    TextDeclaration lfoSpeedPeriodOscilloscope{*this, "lfoSpeedPeriodOscilloscope"};
    TextDeclaration lfoPitchOffset{*this, "lfoPitchOffset"};
    TextDeclaration lfoPitchOffsetOscilloscope{*this, "lfoPitchOffsetOscilloscope"};
    TextDeclaration lfoSyncButton{*this, "lfoSyncButton"};

    TextDeclaration lfoSyncButtonOscilloscope{*this, "lfoSyncButtonOscilloscope"};
    TextDeclaration lfoMidiButton{*this, "lfoMidiButton"};
    TextDeclaration lfoMidiButtonOscilloscope{*this, "lfoMidiButtonOscilloscope"};
    TextDeclaration lfoAudioButton{*this, "lfoAudioButton"};
    TextDeclaration lfoAudioButtonOscilloscope{*this, "lfoAudioButtonOscilloscope"};
    TextDeclaration lfoLoopButton{*this, "lfoLoopButton"};

    TextDeclaration lfoSmoothing{*this, "lfoSmoothing"};
    TextDeclaration envelopeFollowerThreshold{*this, "envelopeFollowerThreshold"};

    TextDeclaration envelopeFollowerAttack{*this, "envelopeFollowerAttack"};
    TextDeclaration envelopeFollowerAttackCompressor{*this, "envelopeFollowerAttackCompressor"};
    TextDeclaration envelopeFollowerHold{*this, "envelopeFollowerHold"};
    TextDeclaration envelopeFollowerHoldCompressor{*this, "envelopeFollowerHoldCompressor"};
    TextDeclaration envelopeFollowerRelease{*this, "envelopeFollowerRelease"};
    TextDeclaration envelopeFollowerReleaseCompressor{*this, "envelopeFollowerReleaseCompressor"};
    TextDeclaration envelopeFollowerAutoRelease{*this, "envelopeFollowerAutoRelease"};
    TextDeclaration envelopeFollowerOffset{*this, "envelopeFollowerOffset"};

    TextDeclaration envelopeFollowerMakeup{*this, "envelopeFollowerMakeup"};
    TextDeclaration envelopeFollowerAutoMakeup{*this, "envelopeFollowerAutoMakeup"};
    TextDeclaration envelopeFollowerDepth{*this, "envelopeFollowerDepth"};
    TextDeclaration envelopeFollowerUseSidechainCompressor{*this, "envelopeFollowerUseSidechainCompressor"};
    TextDeclaration envelopeFollowerMonitorInput{*this, "envelopeFollowerMonitorInput"};
    TextDeclaration envelopeFollowerMonitorInputCompressor{*this, "envelopeFollowerMonitorInputCompressor"};
    TextDeclaration envelopeFollowerFilterFree{*this, "envelopeFollowerFilterFree"};
    TextDeclaration envelopeFollowerFilterFreeCompressor{*this, "envelopeFollowerFilterFreeCompressor"};

    TextDeclaration envelopeFollowerBandSlider{*this, "envelopeFollowerBandSlider"};
    TextDeclaration envelopeFollowerBandSliderCompressor{*this, "envelopeFollowerBandSliderCompressor"};

    TextDeclaration tovrelMix{*this, "tovrelMix"};
    TextDeclaration tovrelBandOn{*this, "tovrelBandOn"};
    TextDeclaration tovrelBandFrequency{*this, "tovrelBandFrequency"};
    TextDeclaration tovrelBandSolo{*this, "tovrelBandSolo"};
    TextDeclaration tovrelWaveReset{*this, "tovrelWaveReset"};
    TextDeclaration tovrelWaveLeft{*this, "tovrelWaveLeft"};
    TextDeclaration tovrelWaveLeftFine{*this, "tovrelWaveLeftFine"};
    TextDeclaration tovrelWaveRightFine{*this, "tovrelWaveRightFine"};

    TextDeclaration tovrelWaveRight{*this, "tovrelWaveRight"};
    TextDeclaration tovrelDragSlope{*this, "tovrelDragSlope"};
    TextDeclaration tovrelSetLoopLength8th{*this, "tovrelSetLoopLength8th"};
    TextDeclaration tovrelSetLoopLength4th{*this, "tovrelSetLoopLength4th"};
    TextDeclaration tovrelSetLoopLength2nd{*this, "tovrelSetLoopLength2nd"};
    TextDeclaration tovrelSetLoopLength1bar{*this, "tovrelSetLoopLength1bar"};
    TextDeclaration tovrelRetriggeredOff{*this, "tovrelRetriggeredOff"};
    TextDeclaration tovrelRetriggeredAudio{*this, "tovrelRetriggeredAudio"};
    TextDeclaration tovrelRetriggeredMidi{*this, "tovrelRetriggeredMidi"};
    TextDeclaration tovrelRetriggeredOneShot{*this, "tovrelRetriggeredOneShot"};

    TextDeclaration tovrelTriggerHintMidi{*this, "tovrelTriggerHintMidi"};
    TextDeclaration tovrelTriggerHintMidiHelpButton{*this, "tovrelTriggerHintMidiHelpButton"};
    TextDeclaration tovrelTriggerHintAudio{*this, "tovrelTriggerHintAudio"};
    TextDeclaration tovrelTriggerHintAudioHelpButton{*this, "tovrelTriggerHintAudioHelpButton"};
    TextDeclaration tovrelTriggerHintAudioDialogTitle{*this, "tovrelTriggerHintAudioDialogTitle"};
    TextDeclaration tovrelTriggerHintAudioDialogText{*this, "tovrelTriggerHintAudioDialogText"};
    TextDeclaration tovrelTriggerHintAudioDialogButton{*this, "tovrelTriggerHintAudioDialogButton"};

private:
    // Private, so only getInstance's function-local static constructs a Texts. The default
    // constructor runs every member initialiser above, in order.
    Texts() = default;
};
