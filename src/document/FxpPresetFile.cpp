/*
 * Saves the live document to a preset file and loads one back, turning each failure into a posted
 * failure text. A save appends the extension, remembers the folder, renders the document in the
 * requested format through the transmitter and writes it behind a bank header. A load reads the
 * file capped one byte past the document limit, remembers the folder, locates the document inside
 * the bytes and hands it to the transmitter. Read and write failures are sorted by cause into a
 * reason line under a heading that names the escaped path.
 */
#include "document/FxpPresetFile.h"

#include "document/FxpDocumentLocator.h"
#include "document/FxpFileFailure.h"
#include "document/FxpFileLocations.h"
#include "document/FxpFileWriter.h"
#include "document/LoadResultReport.h"
#include "document/PluginStateBase.h"
#include "document/PluginStateFactory.h"
#include "services/ChosenFile.h"
#include "services/RegularFileReader.h"
#include "services/StateDocumentLimits.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/MarkupEscape.h"
#include "shell/StringEvent.h"

bool FxpPresetFile::save(juce::File const& chosen, PluginStateTransmitter::Format format,
                         Services const& services)
{
    auto const file = FxpFileLocations::withExtension(chosen);
    // Stored before the write, so a failed save still keeps this folder, provided it exists.
    FxpFileLocations::rememberFxpDirectory(services.preferences, file);
    // writtenFile, not file, is what the failure names, since the writer reports the file it wrote
    // or would have written.
    auto const [written, writtenFile] = FxpFileWriter::write(file, writeDocument(format, services));
    if (written.wasOk())
        return true;
    // Through a link, the file and folder concerned are the linked file's.
    postSaveFailure(services.events, writtenFile,
                    failureReason(writtenFile, FxpFileFailure::causeOfSave(writtenFile, written), written));
    return false;
}

bool FxpPresetFile::refuseSaveOfNameNotUtf8(juce::URL const& chosen, juce::File const& written,
                                            EventFactory& events)
{
    if (!ChosenFile::standsForNameNotUtf8(chosen, written))
        return false;
    // The heading names the chosen URL's local file; nothing has been written or remembered at
    // this point.
    postSaveFailure(events, chosen.getLocalFile(), Texts::getInstance().fxpSaveNameNotUtf8.getText());
    return true;
}

bool FxpPresetFile::refuseLoadOfNameNotUtf8(juce::URL const& chosen, EventFactory& events)
{
    if (!ChosenFile::standsForNameNotUtf8(chosen, chosen.getLocalFile()))
        return false;
    // Refused before reading, so the folder is not remembered either.
    postLoadFailure(events, chosen.getLocalFile(), Texts::getInstance().fxpLoadNameNotUtf8.getText());
    return true;
}

// The failure text's added line: why, in words the user can act on.
juce::String FxpPresetFile::failureReason(juce::File const& file, FxpFileFailure::Cause cause,
                                          juce::Result const& failed)
{
    auto const& texts = Texts::getInstance();
    auto const folder = shownPath(file.getParentDirectory());
    // Save causes put the escaped parent folder into their text, load causes use fixed texts, and
    // cause other falls through to the system's own message.
    switch (cause)
    {
    case FxpFileFailure::Cause::folderMissing:
        return texts.fxpSaveFolderMissing.format({{"folder", folder}});
    case FxpFileFailure::Cause::fileMissing:
        return texts.fxpLoadFileMissing.getText();
    case FxpFileFailure::Cause::noWritePermission:
        return texts.fxpSaveNoPermission.format({{"folder", folder}});
    case FxpFileFailure::Cause::noReadPermission:
        return texts.fxpLoadNoPermission.getText();
    case FxpFileFailure::Cause::readOnlyFileSystem:
        return texts.fxpSaveReadOnlyFileSystem.format({{"folder", folder}});
    case FxpFileFailure::Cause::folder:
        return texts.fxpLoadIsFolder.getText();
    case FxpFileFailure::Cause::notRegularFile:
        return texts.fxpLoadNotRegularFile.getText();
    case FxpFileFailure::Cause::notRegularFileToReplace:
        return texts.fxpSaveNotRegularFile.getText();
    case FxpFileFailure::Cause::diskFull:
        return texts.fxpSaveDiskFull.getText();
    case FxpFileFailure::Cause::other:
        break;
    }
    // The system's words are escaped too, so a bracket in them is not read as markup.
    return texts.fxpSystemReason.format({{"reason", MarkupEscape::escape(failed.getErrorMessage())}});
}

juce::MemoryBlock FxpPresetFile::writeDocument(PluginStateTransmitter::Format format,
                                               Services const& services)
{
    juce::MemoryBlock document;
    PluginStateTransmitter::SaveRequest request{
        document, {}, std::nullopt, {}, services.factory.createState(), juce::Time::currentTimeMillis()};
    auto const savedFormat = services.transmitter.getFormat();
    // The format is switched only for this write and put back after it, so later writes keep the
    // format the transmitter had.
    services.transmitter.setFormat(format);
    services.transmitter.writeStateDocument(request);
    services.transmitter.setFormat(savedFormat);
    return document;
}

void FxpPresetFile::load(juce::File const& chosen, Services const& services)
{
    // One byte more than a document may have, so that the locator refuses a file that is too large.
    auto const read = RegularFileReader::read(chosen, StateDocumentLimits::maxBytes + 1);
    // Stored even when the read then fails, and before the read result is checked.
    FxpFileLocations::rememberFxpDirectory(services.preferences, chosen);
    // A failed read posts its text and returns before the transmitter is involved, so the live
    // state stays as it was.
    if (read.status.failed())
    {
        postLoadFailure(services.events, chosen,
                        failureReason(chosen, FxpFileFailure::causeOfLoad(read.status), read.status));
        return;
    }
    auto result = loadBytes(read.bytes, services);
    // Success and failure alike go to completeLoad, including a file in which no document was
    // found.
    services.transmitter.completeLoad(result);
}

PluginStateLoader::Result FxpPresetFile::loadBytes(juce::MemoryBlock const& bytes, Services const& services)
{
    // The converter lets the locator accept a bare legacy record by its body size.
    auto const& converter = services.transmitter.getLegacyLoader().getDocumentConverter();
    auto const found = FxpDocumentLocator::locate(bytes.getData(), bytes.getSize(), converter);
    // Unrecognised bytes become a failure result, not a posted text; load hands it to
    // completeLoad.
    if (!found.has_value())
        return PluginStateLoader::Result::failure(
            Texts::getInstance().errorPresetFailedToLoadBinaryData.getText());
    PluginStateLoader::Request request;
    // The request points into bytes, so bytes must outlive the load call.
    request.data = static_cast<char const*>(bytes.getData()) + found->offset;
    request.size = static_cast<int>(found->size);
    request.requester = LoadingRequester::PresetManager;
    return services.transmitter.loadStateDocument(request);
}

juce::String FxpPresetFile::shownPath(juce::File const& file)
{
    return MarkupEscape::escape(file.getFullPathName());
}

void FxpPresetFile::postSaveFailure(EventFactory& events, juce::File const& file, juce::String const& reason)
{
    // Heading with the escaped path, a blank line, then the reason.
    postFailure(events, Texts::getInstance().fxpSaveCannotCreateFile.format({{"path", shownPath(file)}}) +
                            "\n\n" + reason);
}

void FxpPresetFile::postLoadFailure(EventFactory& events, juce::File const& file, juce::String const& reason)
{
    postFailure(events, Texts::getInstance().fxpLoadFileNotAccessible.format({{"path", shownPath(file)}}) +
                            "\n\n" + reason);
}

void FxpPresetFile::postFailure(EventFactory& events, juce::String const& text)
{
    // Every failure text is posted as one string event under the load report's failure-text id.
    events.post(StringEvent(LoadResultReport::failureTextId, text));
}
