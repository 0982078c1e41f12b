/*
 * Places child rectangles in lines or grids and sizes rectangles to their content. Arrange asks
 * the subclass's Measure for slots counted from the block's top left corner, aligns the block in
 * the padded room and moves the children whose place changed. Measure writes into the cached
 * items, which PreferredSize shares. SizeFitter reads a preferred size, and after a real change
 * rearranges its own node and then works outward through its parents.
 */
#include "engine/ui/layout.h"

#include <ranges>

namespace engine {
namespace {

constexpr float kFitTolerance = 1e-3f;  // units

void ArrangeLayoutOn(Ref<Node> node) {
    if (const Ref<Layout> layout = node ? node->Get<Layout>() : nullptr; layout && layout->IsLive()) layout->Arrange();
}

}  // namespace

void Layout::Arrange() {
    const std::span<Item> items = Items();
    const Vec2 size = Measure(items);
    const Rect room = Room();
    // Slots run downward with negative y, so the origin is raised from the block's lower edge to
    // its upper one.
    const Vec2 topLeft = room.min + (room.size - size) * SpareShare(align) + Vec2(0, size.y);
    for (Item& item : items) {
        const Rect place{topLeft + item.slot.min, item.slot.size};
        if (std::exchange(item.placed, place) == place) continue;
        RectTransform& frame = *item.frame;
        const Vec2 pivot = place.min + place.size * frame.Pivot();
        // Anchored at the origin, a child neither stretches nor drifts with the layout.
        frame.SetAnchors(Frame().Pivot(), Frame().Pivot());
        frame.SetSize(place.size);
        // The position comes last because SetAnchors shifts the node by as much as its anchor
        // point moves.
        frame.GetNode().SetLocalPosition({pivot, frame.GetNode().LocalPosition().z});
    }
}

void Layout::Describe(Fields& fields) {
    fields("align", align);
    fields("padding", padding);
}

Rect Layout::Room() const {
    const Rect rect = Frame().LocalRect();
    const Vec2 lowerLeft(padding.x, padding.y);
    return {rect.min + lowerLeft, rect.size - lowerLeft - Vec2(padding.z, padding.w)};
}

std::span<Layout::Item> Layout::Items() const {
    auto active = GetNode().ChildView() | std::views::filter([](const auto& child) { return child->IsActive(); });
    const auto same = [](const auto& child, const Ref<Node>& known) { return known == child.get(); };
    const auto gone = [](const Item& item) { return !item.frame; };
    // The comparison covers ignored children too, since mActiveChildren lists them while mItems
    // does not. A rebuild forgets the old places, so the next Arrange sets each item again.
    if (std::ranges::equal(active, mActiveChildren, same) && std::ranges::none_of(mItems, gone)) return mItems;

    mActiveChildren.clear();
    mItems.clear();
    for (const auto& child : active) {
        mActiveChildren.emplace_back(child.get());
        const Ref<RectTransform> frame = child->Get<RectTransform>();
        if (frame && !frame->ignoreLayout) mItems.push_back({.frame = frame});
    }
    return mItems;
}

Vec2 Layout::PreferredSize() const {
    return Measure(Items()) + Vec2(padding.x + padding.z, padding.y + padding.w);
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("spacing", spacing);
}

Vec2 LineLayout::Measure(std::span<Item> items) const {
    Vec2 largest;
    for (const Item& item : items) largest = glm::max(largest, item.frame->Size());

    float length = 0;
    for (Item& item : items) {
        const Vec2 size = item.frame->Size();
        const Vec2 across = (largest - size) * SpareShare(align);
        // In a column with spacing 5, heights 20 and 30 give slots at y -20 and -55, and a length
        // of 55. Only the cross direction uses the largest child and the alignment.
        item.slot = {mVertical ? Vec2(across.x, -length - size.y) : Vec2(length, across.y - largest.y), size};
        length += (mVertical ? size.y : size.x) + (&item == &items.back() ? 0 : spacing);
    }
    return mVertical ? Vec2(largest.x, length) : Vec2(length, largest.y);
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
}

Vec2 GridLayout::Measure(std::span<Item> items) const {
    const Vec2 pitch = cellSize + spacing;
    // The extra spacing is there because n cells have n - 1 gaps: a room of 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The tolerance keeps a rounding error from costing a
    // column.
    const int fitting = ToInt((Room().size.x + spacing.x + kFitTolerance) / pitch.x);
    // A room narrower than one cell still gets one column, which also keeps the division below
    // from a zero divisor.
    const int perRow = std::max(columns > 0 ? columns : fitting, 1);

    Vec2 size;
    for (int index = 0; Item & item : items) {
        const Vec2 fromCorner = Vec2(Vec2i(index % perRow, index / perRow)) * pitch;
        item.slot = {{fromCorner.x, -fromCorner.y - cellSize.y}, cellSize};
        size = glm::max(size, fromCorner + cellSize);
        ++index;
    }
    return size;
}

void SizeFitter::Fit() {
    // A layout takes precedence over another Measurable on the node. The source is looked up until
    // one is found, then kept.
    if (!mSource) mSource = Get<Layout>() ? Ref<Measurable>(Get<Layout>()) : Get<Measurable>();
    if (!mSource) return;
    const Vec2 before = Frame().Size();
    if (width) Frame().SetWidth(mSource->PreferredWidth() + padding.x);
    // Height is asked for after the width is set, because a grid's row count depends on the width
    // of its room.
    if (height) Frame().SetHeight(mSource->PreferredHeight() + padding.y);
    // This also ends the outward chain once a size has settled.
    if (Length(Frame().Size() - before) < kFitTolerance) return;

    // Those around it may have had their turn in this frame already.
    ArrangeLayoutOn(GetNode());
    const Ref<Node> parent = GetNode().Parent();
    if (const Ref<SizeFitter> outer = parent ? parent->Get<SizeFitter>() : nullptr; outer && outer->IsLive())
        outer->Fit();
    // Still needed after the outer fit, which returns before arranging when its own size stays the
    // same, though the siblings here may have to move.
    ArrangeLayoutOn(parent);
}

void SizeFitter::Describe(Fields& fields) {
    fields("width", width);
    fields("height", height);
    fields("padding", padding);
}

}  // namespace engine
