/*
 * Picks the presentation backend at run time: the headless one when it is requested, otherwise the
 * installed desktop factory's, otherwise none.
 */
#include "platform/Backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless/HeadlessBackend.h"

namespace qm::platform {

namespace {
BackendFactory gDesktopFactory = nullptr;
}

void SetDesktopBackendFactory(BackendFactory factory) { gDesktopFactory = factory; }

bool HeadlessRequested() {
  const char* headless = std::getenv("QUENMORAL_HEADLESS");
  // Only the exact text 1 counts. Any other value, or an unset variable, leaves headless off.
  return headless && std::strcmp(headless, "1") == 0;
}

std::unique_ptr<Backend> CreateBackend() {
  if (HeadlessRequested()) return std::make_unique<HeadlessBackend>();
  if (gDesktopFactory) return gDesktopFactory();
  std::fprintf(stderr, "This program was built without a desktop display; set QUENMORAL_HEADLESS=1.\n");
  // Null tells the caller that no window can exist; the reason has already gone to stderr.
  return nullptr;
}

}  // namespace qm::platform
