// Builds the toolkit gallery on a real plugin instance's UI domain and saves a picture of it as PNG.
#include "Gallery.h"
#include "GalleryStyles.h"
#include "audio/AudioProcessor.h"
#include "shell/ProductFactory.h"

#include <iostream>

namespace
{
bool savePng(juce::Component& component, juce::File const& file)
{
    auto const image = component.createComponentSnapshot(component.getLocalBounds());
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream stream(file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream);
}

int run(juce::File const& output)
{
    AudioProcessor processor(std::make_unique<ProductFactory>());
    auto& services = *processor.getServiceProvider();
    auto& factory = services.getService<ProductFactoryBase>(ServiceDomain::shared);
    factory.initToolkitUiDomain();
    services.registerService(ServiceDomain::ui, StylesBase::interfaceName(),
                             std::make_unique<GalleryStyles>());

    bool saved = false;
    {
        Gallery gallery(services);
        saved = savePng(gallery, output);
    }
    factory.closeUiDomain();
    if (!saved)
        std::cerr << "Could not write " << output.getFullPathName() << "\n";
    return saved ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: TovrelGallery <picture.png>\n";
        return 2;
    }
    juce::ScopedJuceInitialiser_GUI juce;
    return run(juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]));
}
