#pragma once
// The 3D view and the display options in this process: the real skin of one
// screen size with its key pad, a menu bar, and the 3D engine set up over
// the back buffer as the graph screen sets it up. Probes and shots come from
// the controls' fixture.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "graph/graph3d/FunctionGraph3D.h"
#include "graph/view3d/PlotView3D.h"
#include "tests/graph/controls/GraphControlsFixture.h"
#include "tests/graph/engine3d/EngineTestSupport.h"
#include "ui/bars/MenuBar.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

class View3DTest : public GraphControlsTest {
protected:
  void SetUp() override {
    GraphControlsTest::SetUp();
    if (HasFatalFailure()) return;
    gMenuBar = new MenuBar();
    gMenuBar->SetPosition(0, Height() - gMenuBar->GetHeight());
    int32_t xPitch = 0, yPitch = 0;
    if (LockDrawTarget(xPitch, yPitch) != nullptr) UnlockDrawTarget();
    engine.emplace(Width(), Height(), yPitch);
    Clear();
  }
  void TearDown() override {
    view.reset();
    owned.clear();
    engine.reset();
    delete gMenuBar;
    gMenuBar = nullptr;
    gInputPadHidden = false;
    GraphControlsTest::TearDown();
  }

  // A view as the graph screen lays it out under its tool bar, with the
  // screen's font and rotation.
  PlotView3D& MakeView() {
    view = std::make_unique<PlotView3D>();
    view->SetPosition(0, ViewTop());
    view->SetSize(Width(), Height() - ViewTop() - 1);
    view->SetRotation(40, -20, 0);
    view->SetTextRenderer(skin.skin.Renderer());
    return *view;
  }
  // Black pixels and a cleared depth buffer, as each frame of the graph
  // screen starts.
  void Clear() {
    GraphControlsTest::Clear();
    if (engine) ComposeRaster();
  }
  int32_t ViewTop() const { return U(18); }
  // Pixels that are not black.
  int32_t Lit(const Rect& area) const {
    int32_t n = 0;
    for (int32_t y = area.top; y < area.bottom; ++y)
      for (int32_t x = area.left; x < area.right; ++x) n += At(x, y) != 0 ? 1 : 0;
    return n;
  }
  Rect ViewRect() const { return view->GetRect(); }

  // A compiled function graph added to the view.
  FunctionGraph3D& AddFunction(const char16_t* text, uint32_t color = 0x0080FF) {
    auto g = std::make_unique<FunctionGraph3D>();
    g->Compile(text);
    g->SetColor(1, color);
    FunctionGraph3D& out = *g;
    Keep(std::move(g));
    return out;
  }

  // A stroke: down at from, moved to to, one frame drawn, released.
  void Drag(const Point& from, const Point& to, bool release = true) {
    ASSERT_TRUE(view->OnPenDown(from));
    view->OnPenMove(from);
    view->OnPenMove(to);
    view->Draw();
    if (release) view->OnPenUp(to);
  }

  // The view only refers to its graphs; the fixture owns them.
  void Keep(std::unique_ptr<Graph3D> graph) {
    view->graphs.push_back(graph.get());
    owned.push_back(std::move(graph));
  }

  std::optional<EngineSetUp> engine;
  std::vector<std::unique_ptr<Graph3D>> owned;
  std::unique_ptr<PlotView3D> view;
};

}  // namespace qm::test
