#pragma once
// Where the drawn images go: files at their pack paths under the pack folder,
// loose files under the program folder, and a record of everything written
// for the contact sheet.
#include <string>
#include <vector>

#include "skin/tools/ImageFiles.h"

namespace qm::skin {

class SkinOutput {
 public:
  SkinOutput(std::string packDir, std::string looseDir);

  // path is the pack path ("/Button.bmp", "/vga/Button.png", "/Quenmoral.jpg");
  // the file format follows its extension.
  void AddToPack(const std::string& path, const RgbImage& image, int frames);
  // path is relative to the program folder ("Landscape/MainMenu.png").
  void AddLoose(const std::string& path, const RgbImage& image, int frames);

  struct Written {
    std::string name;  // pack path, or "loose:" and the relative path
    RgbImage image;
    int frames = 1;
  };
  const std::vector<Written>& Files() const { return written_; }
  // The pack writer's manifest of every pack file: BMP entries deflated (they
  // shrink a lot), PNG and JPEG ones stored (already compressed).
  bool WriteManifest(const std::string& path) const;
  bool Ok() const { return ok_; }

 private:
  void Write(const std::string& file, const std::string& name, const RgbImage& image, int frames);

  std::string packDir_;
  std::string looseDir_;
  std::vector<Written> written_;
  bool ok_ = true;
};

}  // namespace qm::skin
