/*
 * Fetches the image-buffering service at construction and sets it to bufferImages, which is true.
 */
#include "ui/services/OpenGlHandler.h"

#include "shell/ServiceProvider.h"
#include "ui/services/BufferedImageHandler.h"

OpenGlHandler::OpenGlHandler(ServiceProvider const& services)
    : bufferedImages(services.getService<BufferedImageHandler>(ServiceDomain::ui))
{
    bufferedImages.setBuffered(bufferImages);
}
