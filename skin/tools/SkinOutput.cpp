/*
 * Sends each image to a file under the pack or loose folder and picks the encoder from the
 * extension. It records every image in order for the contact sheet and manifest, and keeps a
 * failure flag that, once cleared, stays cleared.
 */
#include "skin/tools/SkinOutput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace qm::skin {

namespace {
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

SkinOutput::SkinOutput(std::string packDir, std::string looseDir)
    : packDir_(std::move(packDir)), looseDir_(std::move(looseDir)) {}

void SkinOutput::AddToPack(const std::string& path, const RgbImage& image, int frames) {
  // Pack paths start with "/", so they join the folder directly. Loose paths get a separator
  // added.
  Write(packDir_ + path, path, image, frames);
}

void SkinOutput::AddLoose(const std::string& path, const RgbImage& image, int frames) {
  Write(looseDir_ + "/" + path, "loose:" + path, image, frames);
}

void SkinOutput::Write(const std::string& file, const std::string& name, const RgbImage& image, int frames) {
  // A 60-wide image passes with 3 frames, but a 61-wide one fails. The error is logged and the
  // file is still written.
  if (frames < 1 || image.width % frames != 0) {
    std::fprintf(stderr, "qm_skin_art: %s is %d wide, not a whole number of %d frames\n", name.c_str(),
                 image.width, frames);
    ok_ = false;
  }
  std::error_code ec;
  // Directory errors are ignored here; any failure surfaces when the write itself fails.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  bool done = false;
  if (EndsWith(file, ".png"))
    done = WritePng(file, image);
  else if (EndsWith(file, ".bmp"))
    done = WriteBmp(file, image);
  else if (EndsWith(file, ".jpg"))
    done = WriteJpeg(file, image, 90);
  // An extension other than png, bmp or jpg also lands here as a failure.
  if (!done) {
    std::fprintf(stderr, "qm_skin_art: could not write %s\n", file.c_str());
    ok_ = false;
  }
  // Recorded even when writing failed, so the contact sheet still shows it.
  written_.push_back({name, image, frames});
}

bool SkinOutput::WriteManifest(const std::string& path) const {
  std::ofstream out(path);
  out << "# Drawn by qm_skin_art: the entries of \"manifold\".\n";
  for (const auto& f : written_) {
    // Loose files are not part of the pack.
    if (f.name.rfind("loose:", 0) == 0) continue;
    out << (EndsWith(f.name, ".bmp") ? "deflate " : "stored ") << f.name << " " << packDir_ << f.name << "\n";
  }
  out.close();
  if (!out) std::fprintf(stderr, "qm_skin_art: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace qm::skin
