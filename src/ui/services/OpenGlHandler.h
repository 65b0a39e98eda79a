#pragma once

#include "shell/Service.h"

class BufferedImageHandler;
class ServiceProvider;

// Tells the editor's deferred start to attach an OpenGL context; turns image buffering on for good, since
// cached images make repaints cheap with or without a context. Painting never depends on a context: where
// none can be made the software renderer draws the same.
class OpenGlHandler : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(OpenGlHandler)

    // "BufferedImageHandler" must be registered in the UI domain.
    explicit OpenGlHandler(ServiceProvider const& services);

    // Off until the product chooses OpenGL.
    bool useOpenGl = false;

private:
    BufferedImageHandler& bufferedImages;
    bool bufferImages = true;
};
