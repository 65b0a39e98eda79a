#include "document/FxpPresetFile.h"

#include "document/FxpDocumentLocator.h"
#include "document/FxpFileLocations.h"
#include "document/FxpFileReader.h"
#include "document/FxpFileWriter.h"
#include "document/FxpSaveFailure.h"
#include "document/LoadResultReport.h"
#include "document/PluginStateBase.h"
#include "document/PluginStateFactory.h"
#include "services/TextEscapes.h"
#include "services/Texts.h"
#include "shell/EventFactory.h"
#include "shell/StringEvent.h"

bool FxpPresetFile::save(juce::File const& chosen, PluginStateTransmitter::Format format,
                         Services const& services)
{
    auto const file = FxpFileLocations::withExtension(chosen);
    FxpFileLocations::rememberFxpDirectory(services.preferences, file);
    auto const written = FxpFileWriter::write(file, writeDocument(format, services));
    if (written.wasOk())
        return true;
    postFailure(services.events,
                Texts::getInstance().fxpSaveCannotCreateFile.format({{"path", shownPath(file)}}) + "\n\n" +
                    saveFailureReason(file, written));
    return false;
}

// The failure text's added line: why, in words the user can act on.
juce::String FxpPresetFile::saveFailureReason(juce::File const& file, juce::Result const& written)
{
    auto const& texts = Texts::getInstance();
    auto const folder = shownPath(file.getParentDirectory());
    switch (FxpSaveFailure::causeOf(file, written))
    {
    case FxpSaveFailure::Cause::folderMissing:
        return texts.fxpSaveFolderMissing.format({{"folder", folder}});
    case FxpSaveFailure::Cause::noPermission:
        return texts.fxpSaveNoPermission.format({{"folder", folder}});
    case FxpSaveFailure::Cause::diskFull:
        return texts.fxpSaveDiskFull.getText();
    case FxpSaveFailure::Cause::other:
        break;
    }
    return texts.fxpSaveSystemReason.format(
        {{"reason", TextEscapes::escapeMarkup(written.getErrorMessage())}});
}

juce::MemoryBlock FxpPresetFile::writeDocument(PluginStateTransmitter::Format format,
                                               Services const& services)
{
    juce::MemoryBlock document;
    PluginStateTransmitter::SaveRequest request{
        document, {}, std::nullopt, {}, services.factory.createState(), juce::Time::currentTimeMillis()};
    auto const savedFormat = services.transmitter.getFormat();
    services.transmitter.setFormat(format);
    services.transmitter.writeStateDocument(request);
    services.transmitter.setFormat(savedFormat);
    return document;
}

void FxpPresetFile::load(juce::File const& chosen, Services const& services)
{
    FxpFileLocations::rememberFxpDirectory(services.preferences, chosen);
    auto const bytes = FxpFileReader::read(chosen);
    if (!bytes.has_value())
    {
        postFailure(services.events,
                    Texts::getInstance().fxpLoadFileNotAccessible.format({{"path", shownPath(chosen)}}));
        return;
    }
    auto result = loadBytes(*bytes, services);
    services.transmitter.completeLoad(result);
}

PluginStateLoader::Result FxpPresetFile::loadBytes(juce::MemoryBlock const& bytes, Services const& services)
{
    auto const& converter = services.transmitter.getLegacyLoader().getDocumentConverter();
    auto const found = FxpDocumentLocator::locate(bytes.getData(), bytes.getSize(), converter);
    if (!found.has_value())
        return PluginStateLoader::Result::failure(
            Texts::getInstance().errorPresetFailedToLoadBinaryData.getText());
    PluginStateLoader::Request request;
    request.data = static_cast<char const*>(bytes.getData()) + found->offset;
    request.size = static_cast<int>(found->size);
    request.requester = LoadingRequester::PresetManager;
    return services.transmitter.loadStateDocument(request);
}

juce::String FxpPresetFile::shownPath(juce::File const& file)
{
    return TextEscapes::escapeMarkup(file.getFullPathName());
}

void FxpPresetFile::postFailure(EventFactory& events, juce::String const& text)
{
    events.post(StringEvent(LoadResultReport::failureTextId, text));
}
