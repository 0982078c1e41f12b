#pragma once

#include <vector>

#include "engine/ui/align.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Places its active children in rows, from the top left, and follows their coming, going, order and sizes after each
/// frame's updates. A child is moved only when its place changes, so code may animate it in between.
class Layout : public Widget, public Measurable {
public:
    Align align = Align::Center;
    Vec4 padding;  ///< left, bottom, right, top

    /// For code that needs the places at once.
    void Arrange();

    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight() const override { return PreferredSize().y; }

    void Describe(Fields& fields) override;

protected:
    struct Item {
        Ref<RectTransform> frame;
        Rect slot;                   ///< from the top left corner of all the slots together
        std::optional<Rect> placed;  ///< in the layout's space
    };
    /// Fills in the slots, and returns the size of all of them together.
    virtual Vec2 Measure(std::span<Item> items) const = 0;
    /// The rectangle less the padding.
    Rect Room() const;

private:
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

    std::span<Item> Items() const;
    Vec2 PreferredSize() const;

    mutable std::vector<Ref<Node>> mActiveChildren;  // that `mItems` was made for
    mutable std::vector<Item> mItems;
};

/// One row or one column of children that keep their sizes.
class LineLayout : public Layout {
public:
    float spacing = 0;

    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(bool vertical) : mVertical(vertical) {}

private:
    Vec2 Measure(std::span<Item> items) const override;

    bool mVertical;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(false) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(true) {}
};

/// Rows of cells of one size.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0;  ///< 0: as many as fit

    void Describe(Fields& fields) override;

private:
    Vec2 Measure(std::span<Item> items) const override;
};

/// Keeps its rectangle at the preferred size of the text, image or layout on its node.
class SizeFitter : public Widget {
public:
    bool width = false;
    bool height = false;
    Vec2 padding;  ///< added to the size

    void Fit();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    Ref<Measurable> mSource;
};

}  // namespace engine
