// The demo's error report as our own code shows it on Qt's offscreen platform: the box that the
// double click on the window's free surface must bring up on the X server.
#pragma once

#include <string>

#include "Image.h"

class TDemoForm;

struct TReferenceErrorBox {
    TImage Picture;                    // the box's window
    int OkCentreX = 0, OkCentreY = 0;  // its OK button, in the box's window
    int ButtonRowTop = 0;              // the icon and the message lie above
};

// Runs the form's double-click handler under the application's real error report, with the
// application titled as the program titles it, and photographs the box it opens.
TReferenceErrorBox RenderErrorReport(TDemoForm& form);
