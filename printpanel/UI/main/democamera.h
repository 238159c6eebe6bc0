#pragma once
// Off the printer there is no camera driver: with TESSARO_FAKE_CAMERA set,
// the main window's camera owner uses a driver in the process that sends a
// moving test picture, so the stream on port 8080 can be watched in a browser.
void installDemoCameraWhenAsked();
