/*
 * Makes the cells of a grid lazily while its scroll view moves. Each pass derives the first line
 * in view from the content's offset, stops if that line is the same as last time, and otherwise
 * makes cells for the reached items that have none. A cell's place follows from its item's slot
 * and from mStartPosition, which InitImmediate computes along with the content's size. Invalidate
 * makes the next pass do all this again.
 */
#include "core/ui/scroll_rect_swapper_grid.h"

#include "core/util/vexa_utils.h"
#include "engine/scene/fields.h"

namespace core {

void ScrollRectSwapperGrid::RefreshScrollView(const void* obj, bool needHide) {
    // The rotation closes the gap behind the moved item: moving b in a, b, c gives a, c, b.
    if (const auto item = std::ranges::find(mDatas, obj, &UserData::data); item != mDatas.end()) {
        if (needHide)
            item->canShow = false;
        else
            std::rotate(item, item + 1, mDatas.end());
    }
    Invalidate();
    ExcuteUpdate();
}

void ScrollRectSwapperGrid::Clear() {
    for (const Ref<Node>& cell : std::exchange(mCellBuffer, {}))
        if (cell) cell->Destroy();
    mDatas.clear();
    Invalidate();
}

void ScrollRectSwapperGrid::InitImmediate() {
    if (!std::exchange(mNeedInit, false)) return;
    const float across = static_cast<float>(LineCount);
    // Dividing as floats keeps a partly filled line: 7 items in lines of 3 need 3 lines.
    const float lines = std::ceil(static_cast<float>(showItemsCount()) / across);
    const float side = FromTop ? 1 : -1;
    Vec2 size;
    if (IsHorizontal) {
        size = {CellOffset + CellWidth * lines - CellPosOffsetX, CellHeight * across};
        mStartPosition = Vec2(side * (size.x - CellWidth - CellOffset), CellHeight - size.y) / 2.f;
    } else {
        size = {CellWidth * across, CellOffset + CellHeight * lines - CellPosOffsetY};
        // Seven items in 3 columns of 100 by 100, without offsets, make a content of 300 by 300;
        // filled from the top, slot 0 is centred at (-100, 100).
        mStartPosition = Vec2(CellWidth - size.x, side * (size.y - CellHeight - CellOffset)) / 2.f;
    }
    Content().SetSize(size);
}

void ScrollRectSwapperGrid::ExcuteUpdate() {
    // Leaving before InitImmediate keeps mNeedInit set, so the content is sized in the first pass
    // that has items.
    if (mDatas.empty() || !Get<ScrollView>()) return;
    InitImmediate();

    // A list that fills from the left or the bottom scrolls toward negative positions.
    const Vec2 scrolled = Content().AnchoredPosition() * (FromTop ? 1.f : -1.f);
    const int firstLine = ToInt(std::floor(IsHorizontal ? scrolled.x / CellWidth : scrolled.y / CellHeight));
    // After Invalidate the optional is empty and equals no line, so the pass goes on.
    if (std::exchange(mLastIndex, firstLine) == firstLine) return;

    const Vec2 view = RectTransform::Of(GetNode()).Size();
    const int linesInView = ToInt(std::ceil(IsHorizontal ? view.x / CellWidth : view.y / CellHeight));
    for (int index = 0; index < std::ssize(mDatas); ++index) {
        const int line = SlotOf(index) / LineCount;
        const bool reached = ShowAllCell || (line >= firstLine && line <= firstLine + linesInView);
        if (reached && mDatas[index].free && mDatas[index].canShow) MakeCell(index);
    }
}

void ScrollRectSwapperGrid::Describe(Fields& fields) {
    fields("IsHorizontal", IsHorizontal);
    fields("LineCount", LineCount);
    fields("CellWidth", CellWidth);
    fields("CellHeight", CellHeight);
    fields("CellScale", CellScale);
    fields("CellOffset", CellOffset);
    fields("CellPosOffsetX", CellPosOffsetX);
    fields("CellPosOffsetY", CellPosOffsetY);
    fields("FromTop", FromTop);
    fields("ShowAllCell", ShowAllCell);
    // The passes divide by these values, so zero must not get through.
    fields.Require(LineCount > 0 && CellWidth > 0 && CellHeight > 0, "a grid needs lines and cells of some size");
}

// For items shown, hidden, shown, the last one gets slot 1. An index equal to the number of items
// gives the total shown.
int ScrollRectSwapperGrid::SlotOf(int index) const {
    return static_cast<int>(std::ranges::count(mDatas.begin(), mDatas.begin() + index, true, &UserData::canShow));
}

Vec2 ScrollRectSwapperGrid::PositionOf(int slot) const {
    const int along = slot / LineCount * (FromTop ? -1 : 1);
    const int across = slot % LineCount;
    const Vec2 steps = IsHorizontal ? Vec2(along, across) : Vec2(across, along);
    return mStartPosition + Vec2(CellPosOffsetX, CellPosOffsetY) + steps * Vec2(CellWidth, CellHeight);
}

void ScrollRectSwapperGrid::MakeCell(int index) {
    if (!onCreateCellItem) throw Error("The grid \"{}\" has no cell factory", GetNode().Path());
    Node& cell = VexaUtils::AddChild(onCreateCellItem(), Content().GetNode(), {.scale = Vec3(CellScale)});
    mCellBuffer.emplace_back(cell);
    RectTransform::Of(cell).SetAnchoredPosition(PositionOf(SlotOf(index)));
    // Set before binding, so that an item whose binding fails does not get a second cell in a
    // later pass.
    mDatas[index].free = false;
    Guard("cell", [&] { mDatas[index].bind(cell); });
}

void ScrollRectSwapperGrid::Invalidate() {
    mLastIndex.reset();
    mNeedInit = true;
}

}  // namespace core
