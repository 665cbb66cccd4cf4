// The gallery program: one screen of the toolkit's controls on the
// application frame, picked by the program's argument or by
// QUENMORAL_GALLERY (the first screen by default). It loads the skin that
// the screen size picks and passes drawing and the pen to the screen as the
// application shell does: the pen state and the last pen point are set
// before the screen sees each event. The key "q" ends the run.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "GalleryScreen.h"
#include "GallerySkin.h"
#include "tests/ui/frame/FrameTestSupport.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/frame/AppFrame.h"
#include "ui/pack/ResourcePack.h"
#include "ui/widget/InputState.h"
#ifdef QM_WITH_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace qm::gallery {

namespace {

class GalleryApp : public AppFrame {
public:
  GalleryApp(const AppFrameConfig& config, const GalleryScreenEntry& entry) : AppFrame(config), entry_(entry) {}

  KitStatus CreateResources(KitDisplay&, void*) override { return kKitOk; }

  // Also called on every resume; the skin and the screen are made once.
  KitStatus CreateDisplayResources(KitDisplay& display, void*) override {
    KitSurface* back = display.BackSurface();
    if (back == nullptr) return kKitDisplayNotOpen;
    Target(*back);
    if (screen_) return kKitOk;
    if (const KitStatus status = pack_.OpenHostFile(QM_SKIN_PACK); KitFailed(status)) return status;
    if (const KitStatus status = skin_.Load(GetKitContext(), &pack_, back->GetWidth(), back->GetHeight());
        KitFailed(status))
      return status;
    skin_.Renderer()->SetTarget(back);
    screen_ = entry_.make(back->GetWidth(), back->GetHeight());
    return kKitOk;
  }

  KitStatus DrawFrame(KitSurface& back, uint32_t) override {
    Target(back);
    back.FillArea(nullptr, kGalleryBackground);
    if (screen_) screen_->Draw();
    return kKitOk;
  }

  KitStatus OnKeyPress(uint32_t key, const KeyList& keys) override {
    if (screen_ && screen_->OnKeyDown(key, keys)) return kKitOk;
    if (key == 'Q') RequestExit();
    return kKitOk;
  }
  KitStatus OnPenDown(int32_t x, int32_t y) override {
    SetPenDown(true);
    SetLastPenPoint(x, y);
    if (screen_) screen_->OnPenDown(Point{x, y});
    return kKitOk;
  }
  KitStatus OnPenUp(int32_t x, int32_t y) override {
    SetPenDown(false);
    if (screen_) screen_->OnPenUp(Point{x, y});
    return kKitOk;
  }
  KitStatus OnPenMove(int32_t x, int32_t y) override {
    SetLastPenPoint(x, y);
    if (screen_) screen_->OnPenMove(Point{x, y});
    return kKitOk;
  }

private:
  void Target(KitSurface& back) {
    SetDrawTarget(&back);
    SetSpriteTarget(&back);
    if (skin_.Renderer()) skin_.Renderer()->SetTarget(&back);
  }

  const GalleryScreenEntry& entry_;
  ResourcePack pack_;
  // Declared before the screen, so the screen's controls go first.
  GallerySkin skin_;
  std::unique_ptr<GalleryScreen> screen_;
};

}  // namespace

}  // namespace qm::gallery

int main(int argc, char** argv) {
  using namespace qm::gallery;
  const char* fromEnvironment = std::getenv("QUENMORAL_GALLERY");
  const std::string name = argc > 1 ? argv[1] : fromEnvironment ? fromEnvironment : "";
  const GalleryScreenEntry* entry = name.empty() ? &GalleryScreens().front() : FindGalleryScreen(name);
  if (entry == nullptr) {
    std::fprintf(stderr, "no gallery screen is called \"%s\"; the screens are:", name.c_str());
    for (const GalleryScreenEntry& e : GalleryScreens())
      std::fprintf(stderr, " %.*s", static_cast<int>(e.name.size()), e.name.data());
    std::fprintf(stderr, "\n");
    return 2;
  }
#ifdef QM_WITH_SDL
  qm::platform::InstallSdlBackend();
#endif
  GalleryApp app(qm::test::EntryConfig(u"Gallery"), *entry);
  const int status = app.Run();
  return status == 0 ? 0 : 1;
}
