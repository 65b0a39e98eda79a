#pragma once

struct _XDisplay;

// A connection to the X server whose test extension (XTest) is there, for sending real input events;
// empty when there is no display or no extension.
class XTestDisplay
{
public:
    XTestDisplay();
    ~XTestDisplay();
    XTestDisplay(XTestDisplay const&) = delete;
    XTestDisplay& operator=(XTestDisplay const&) = delete;

    _XDisplay* get() const { return display; }

private:
    _XDisplay* display = nullptr;
};
