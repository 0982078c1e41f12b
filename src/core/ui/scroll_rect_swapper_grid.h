#pragma once

#include <optional>

#include "core/core.h"
#include "engine/ui/scroll_view.h"

namespace core {

/// For the component of a grid's cell that shows a `Data`.
template <class Data>
class CellOf {
public:
    virtual void OnCellDataCreated(const Data& data) = 0;

protected:
    ~CellOf() = default;
};

/// Lays out the content of the scroll view on its node as a grid. An item gets a cell when the view first reaches its
/// line, and keeps it. Cells are anchored at the centre of the content.
class ScrollRectSwapperGrid final : public Component {
public:
    using EventCreateCellItem = std::function<Node&()>;

    bool IsHorizontal = false;
    /// Cells in a row, or in a column when it is horizontal.
    int LineCount = 1;
    float CellWidth = 100, CellHeight = 100;  ///< the pitch
    float CellScale = 1;
    /// Added to the content's length.
    float CellOffset = 0;
    float CellPosOffsetX = 0, CellPosOffsetY = 0;
    /// Fills from the top, or from the right when it is horizontal.
    bool FromTop = false;
    /// Makes all cells in the first pass.
    bool ShowAllCell = false;
    EventCreateCellItem onCreateCellItem;

    /// Add all items before the first pass. `obj` must outlive the grid, and its cell must be a `CellOf<Data>`.
    template <class Data>
    void Add(const Data* obj, bool canShow = true) {
        const auto bind = [obj](Node& cell) { cell.Get<CellOf<Data>>()->OnCellDataCreated(*obj); };
        mDatas.push_back({.data = obj, .bind = bind, .canShow = canShow});
    }
    /// Hides the item, or else moves it to the end. Cells that exist stay where they are.
    void RefreshScrollView(const void* obj, bool needHide);
    /// Destroys the cells and forgets the items.
    void Clear();

    /// Sizes the content, unless that is done.
    void InitImmediate();
    /// Runs the placement pass now; it also runs every frame.
    void ExcuteUpdate();

    int showItemsCount() const { return SlotOf(static_cast<int>(mDatas.size())); }

    void Describe(Fields& fields) override;

private:
    struct UserData {
        const void* data;
        std::function<void(Node& cell)> bind;
        bool canShow;
        bool free = true;  // it has no cell yet
    };

    void OnUpdate() override { ExcuteUpdate(); }

    /// Hidden items take no slot.
    int SlotOf(int index) const;
    Vec2 PositionOf(int slot) const;
    void MakeCell(int index);
    void Invalidate();
    RectTransform& Content() const { return *Get<ScrollView>()->content; }

    std::vector<UserData> mDatas;
    std::vector<Ref<Node>> mCellBuffer;
    Vec2 mStartPosition;            // of slot 0
    std::optional<int> mLastIndex;  // the first line in view at the last pass
    bool mNeedInit = true;
};

}  // namespace core
