/*
 * Builds the frame's start-up record and runs one complete life of the application. A failed
 * allocation, whether from the nothrow new or a bad_alloc thrown later, prints an error and
 * returns 1.
 */
#include "app/shell/ProgramEntry.h"

#include <cstdio>
#include <memory>
#include <new>

#include "app/shell/Application.h"

namespace qm {

namespace {

int OutOfMemory() {
  std::fputs("Error: Out of memory.\n", stderr);
  return 1;
}

}  // namespace

AppFrameConfig QuenmoralConfig() {
  AppFrameConfig config;
  config.instance = ProgramInstance();
  config.title = u"Quenmoral";
  config.framesPerSecond = 40;
  config.displayFlags = 0x8020;
  config.orientationMode = 1;
  config.doubleClick = 0;
  config.runWhileInactive = 0;
  config.stayOnDeactivation = 0;
  config.requestedWidth = 480;
  config.requestedHeight = 640;
  config.bitsPerPixel = 0;
  config.icon = 108;
  return config;
}

int RunQuenmoral() {
  try {
    // The nothrow new yields null instead of throwing when the application itself cannot be
    // allocated; the next line handles that case.
    std::unique_ptr<Application> application(new (std::nothrow) Application(QuenmoralConfig()));
    if (!application) return OutOfMemory();
    const int status = application->Run();
    application.reset();
    // Any non-zero status from Run is reported as 1.
    return status == 0 ? 0 : 1;
  } catch (const std::bad_alloc&) {
    // This catches bad_alloc thrown by the Application constructor, by Run or by the deletion
    // above.
    return OutOfMemory();
  }
}

}  // namespace qm
