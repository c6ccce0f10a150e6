/*
 * Places children by measuring them, fitting the group's own rectangle if asked, and then aligning
 * the whole block inside the padded area. That order matters: fitting changes the rectangle, so
 * the area is read again before anything is placed. Lines and grids share the helpers for
 * collecting, fitting and putting, and differ in how they compute each place.
 */
#include "engine/ui/layout_groups.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Base<UiElement>()
      .Field("padding", &LayoutGroup::padding)
      .Field("alignment", &LayoutGroup::alignment)
      .Field("fit", &LayoutGroup::fit);
}

// Children without a RectTransform and those switched off themselves are skipped, and so leave no
// gap.
std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  const Transform& transform = GetTransform();
  for (int index = 0; index < transform.ChildCount(); ++index) {
    auto* item = dynamic_cast<RectTransform*>(&transform.GetChild(index));
    if (item != nullptr && item->GetSceneObject().ActiveSelf()) items.push_back(item);
  }
  return items;
}

Rect LayoutGroup::Area() const {
  const Rect& rect = GetRectTransform().GetRect();
  // The y axis points up, so the lower corner takes the left and bottom padding, and the upper
  // corner the right and top.
  return Rect::FromCorners(rect.Min() + Vector2(padding.x, padding.w),
                           rect.Max() - Vector2(padding.z, padding.y));
}

void LayoutGroup::FitTo(int axis, float length) const {
  if (!fit) return;
  RectTransform& rect = GetRectTransform();
  Vector2 size = rect.GetRect().Size();
  // Components 0 and 2 are left and right, 1 and 3 top and bottom, so an axis and the one two
  // further on make a pair.
  size[axis] = length + padding[axis] + padding[axis + 2];
  rect.SetSize(size);
}

// Pins both anchors to the group's lower left corner, which makes the size delta the item's actual
// size. The position is that of the pivot: an item 100 wide, 20 from the left edge, with its pivot
// in the middle, gets x = 70.
void LayoutGroup::Put(RectTransform& item, const Rect& place) const {
  item.SetAnchorMin({});
  item.SetAnchorMax({});
  item.SetSizeDelta(place.Size());
  item.SetAnchoredPosition(place.Min() - GetRectTransform().GetRect().Min() +
                           place.Size() * item.Pivot());
}

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LineLayout::spacing)
      .Field("expand", &LineLayout::expand)
      .Field("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange() {
  const std::vector<RectTransform*> items = Items();
  const auto count = static_cast<float>(items.size());
  // Without items this is 0, not minus one spacing.
  const float gaps = spacing * std::max(count - 1, 0.0F);
  const Vector2 room = Area().Size();
  const auto sizeOf = [&](const RectTransform& item) {
    Vector2 size = item.GetRect().Size();
    if (expand) size[_axis] = (room[_axis] - gaps) / count;
    if (stretch) size[1 - _axis] = room[1 - _axis];
    return size;
  };

  // Measured first, since fitting itself would resize a child that is anchored to its edges.
  std::vector<Vector2> sizes;
  Vector2 total = room;
  total[_axis] = gaps;
  for (const RectTransform* item : items) total[_axis] += sizes.emplace_back(sizeOf(*item))[_axis];
  FitTo(_axis, total[_axis]);

  const Rect line = Align(total, Area(), alignment);
  float used = 0;
  for (std::size_t index = 0; index < items.size(); ++index) {
    // Only the position across the line is kept from this; the one along it is replaced below.
    Rect place = Align(sizes[index], line, alignment);
    if (_axis == 0) {
      place.x = line.x + used;
    } else {
      // Counted down from the top edge, since y grows upwards.
      place.y = line.Max().y - used - place.height;
    }
    Put(*items[index], place);
    used += sizes[index][_axis] + spacing;
  }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}

void GridLayout::Arrange() {
  const std::vector<RectTransform*> items = Items();
  const int count = static_cast<int>(items.size());
  const Vector2 step = glm::max(cellSize + spacing, 1.0F);
  // The last cell needs no gap after it, so one spacing is added to the width: with cells of 100
  // and gaps of 10, a width of 320 gives 330 / 110 = 3. The small extra keeps rounding from losing
  // a column.
  const int fitting = static_cast<int>((Area().width + spacing.x + 0.01F) / step.x);
  // No wider than the items need, so that a short single row is aligned by its real width, and at
  // least 1, since it is divided by below.
  const int perRow = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
  // Rounds up: 7 items at 3 in a row make 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  const Vector2 total = glm::max(Vector2(perRow, rows) * step - spacing, 0.0F);
  FitTo(1, total.y);

  const Rect block = Align(total, Area(), alignment);
  const Vector2 first(block.x, block.Max().y - cellSize.y);
  for (int index = 0; RectTransform * item : items) {
    const Vector2 min = first + Vector2(index % perRow, -(index / perRow)) * step;
    Put(*item, {min.x, min.y, cellSize.x, cellSize.y});
    ++index;
  }
}

}  // namespace Engine
