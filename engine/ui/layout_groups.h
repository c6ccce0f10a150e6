/// Components that place their object's active children in a row, a column or a grid.
#pragma once

#include <vector>

#include "engine/font/alignment.h"
#include "engine/ui/ui_element.h"

namespace Engine {

class LayoutGroup : public UiElement {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  /// Left, top, right, bottom.
  Vector4 padding;
  /// Where the children sit when they leave room.
  Alignment alignment = Alignment::Center;
  /// Makes its own rectangle just long enough: a row's width, a column's or a grid's height.
  bool fit = false;

 protected:
  std::vector<RectTransform*> Items() const;
  /// Its rectangle without the padding.
  Rect Area() const;
  /// With `fit`, makes the area that long.
  void FitTo(int axis, float length) const;
  void Put(RectTransform& item, const Rect& place) const;
};

/// Children keep their own sizes unless told otherwise.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LineLayout>& type);

  void Arrange() final;

  float spacing = 0;
  /// Shares the line's length evenly among the children.
  bool expand = false;
  /// Makes the children as high as a row, or as wide as a column.
  bool stretch = false;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  int _axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, filled row by row.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<GridLayout>& type);

  void Arrange() override;

  Vector2 cellSize{100};
  Vector2 spacing;
  /// 0 for as many as there is room for.
  int columns = 0;
};

}  // namespace Engine
