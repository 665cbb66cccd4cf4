// qm_skin_art GLYPHS PACK_DIR PROGRAM_DIR CONTACT_SHEET MANIFEST
// Draws the whole skin: pack files under PACK_DIR at their pack paths, the
// loose landscape images under PROGRAM_DIR, one contact sheet PNG that shows
// every image at its real size, and the manifest from which the pack writer
// makes "manifold".
#include <cstdio>

#include "skin/tools/SkinArt.h"
#include "skin/tools/SkinOutput.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s GLYPHS PACK_DIR PROGRAM_DIR CONTACT_SHEET MANIFEST\n", argv[0]);
    return 2;
  }
  qm::skin::SkinOutput out(argv[2], argv[3]);
  if (!qm::skin::DrawSkin(argv[1], out)) return 1;
  if (!qm::skin::WriteContactSheet(argv[4], argv[1], out)) return 1;
  if (!out.WriteManifest(argv[5])) return 1;
  return out.Ok() ? 0 : 1;
}
