#pragma once
// The base of the statistics plots: data lists in place of an expression.
// The grapher copies the named lists' values in before plotting; each plot
// prepares its derived data, reports its zoom-to-fit range, turns its data
// into pixel points and draws them. A computation never reads past the
// shorter of its lists, and an unprepared or invalid plot computes nothing.

#include <string>
#include <utility>

#include "graph/plot2d/Graph2D.h"
#include "math/values/Values.h"

namespace qm {

class StatPlot : public Graph2D {
 public:
  int GetError() const override { return error_; }
  bool Trace(double& parameter, double t, double& y) override;
  // Derives what the plot draws from its lists; nothing by default.
  virtual void Prepare();

  // Index 0 replaces the x values, 1 the y values (the frequencies of
  // histograms and box plots).
  void SetListValues(const RealVector& values, int index);
  const RealVector& GetXValues() const { return xValues_; }
  const RealVector& GetYValues() const { return yValues_; }

  // The marks of the style at every point, in the graph colour.
  void DrawMarks() const;

  const std::u16string& GetXListName() const { return xListName_; }
  void SetXListName(std::u16string name) { xListName_ = std::move(name); }
  const std::u16string& GetYListName() const { return yListName_; }
  void SetYListName(std::u16string name) { yListName_ = std::move(name); }
  bool GetConnect() const { return connect_; }
  void SetConnect(bool connect) { connect_ = connect; }
  uint32_t GetLineColor() const { return lineColor_; }
  void SetLineColor(uint32_t color) { lineColor_ = color; }
  bool GetUseFrequency() const { return useFrequency_; }
  void SetUseFrequency(bool use) { useFrequency_ = use; }
  bool IsDirty() const { return dirty_; }

  // The plot's one check box in the editor and the graph files: fill for
  // histograms and box plots, connect for the others.
  virtual bool GetCheckOption() const { return connect_; }
  virtual void SetCheckOption(bool on) { connect_ = on; }

 protected:
  // Draws one mark of the style at (x, y).
  void DrawMarkAt(int32_t x, int32_t y, uint32_t color) const;

  std::u16string xListName_;
  std::u16string yListName_;
  bool connect_ = true;
  uint32_t lineColor_ = 0xFFFFFF;
  bool useFrequency_ = false;
  RealVector xValues_;
  RealVector yValues_;
  bool dirty_ = true;
  int error_ = 0;
};

// The zoom-to-fit range of a list: one value v gives [v - 1, v + 1];
// otherwise the values' range widened by a tenth of its span on each side,
// plus extra at the top, and [m - 1, m + 1] when that is still a single
// point m. False for an empty list.
bool DataRange(const RealVector& values, double& minimum, double& maximum, double extra);

}  // namespace qm
