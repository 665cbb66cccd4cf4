#pragma once
// The VGA landscape skin takes its menu-bar and key-pad images from loose
// files in the program's folder, put there by the installer. The gallery
// stands in for the installer and copies them from the build.

namespace qm::gallery {

// Into the device's program folder, where the program looks for them
// first; files already there are kept.
void InstallLooseImages();

}  // namespace qm::gallery
