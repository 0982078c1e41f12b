/*
 * Checks how text is laid out on a canvas: line breaks, kerning, colour tags, preferred height,
 * shrinking type, fault lists, range boxes and regional glyphs. Expected widths are measured, not
 * written down: a case names words that fit, and Width turns them into a number with the same
 * layout code. Layout is asked for straight after each change, with no frame run between.
 */
#include "engine/ui/text.h"

#include "engine/base/strings.h"
#include "engine/ui/text_check.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Labels : public CanvasTest {
protected:
    Text& Label(std::string words, Vec2 size) {
        Text& text = Node::Create("Label", mCanvas).Add<Text>();
        text.Frame().SetSize(size);
        text.SetText(std::move(words));
        return text;
    }
    // The frame has no size, so the result depends on the words alone. Each call leaves its label
    // on the canvas.
    float Width(std::string words) { return Label(std::move(words), {}).PreferredWidth(); }
};

TEST_F(Labels, LinesBreakByTheRulesOfTheirScript) {
    struct Case {
        std::string text, fitting, lines;
    };
    // In "one two  th" part of the last word would fit, yet the break falls back to the spaces,
    // which belong to neither line. "。" and "ー" may not begin a line, so they take the letter
    // before them along; "「" may not end one. Korean breaks at its spaces, not inside a word.
    for (const Case& each : {Case{"one two  three", "one two  th", "one two|three"},
                             {"one\n\ntwo", "one two", "one||two"},
                             {"mmmmm", "mmm", "mmm|mm"},
                             {"一二三四五", "一二三", "一二三|四五"},
                             {"一二三。四", "一二三", "一二|三。四"},
                             {"一二「三」", "一二三", "一二|「三」"},
                             {"ステージ", "ステ", "ス|テー|ジ"},
                             {"다음 단계로", "다음 단계", "다음|단계로"}}) {
        const std::vector<Letter> letters = Spell(each.text, FontWeight::Heavy, 0);
        std::vector<std::string> lines;
        // Letters are measured per unit of type size, hence the division. The 0.01 keeps rounding
        // from pushing out a line that fits exactly.
        for (const TextLine& line : BreakLines(letters, Width(each.fitting) / TextStyle().size + 0.01f)) {
            // A line is a view into the letters and ends where the next letter begins, even a
            // dropped space: "one two" ends at byte 7. The last letter has none after it, so the
            // text's size stands in.
            const Letter* after = line.letters.data() + line.letters.size();
            const size_t end = after == letters.data() + letters.size() ? each.text.size() : after->offset;
            const size_t begin = line.letters.data()->offset;
            lines.push_back(each.text.substr(begin, end - begin));
        }
        EXPECT_EQ(Join(lines, "|"), each.lines);
    }
}

TEST_F(Labels, PairsAreKernedAndOnlyWellFormedColourTagsVanish) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_EQ(Width("a<color=#FF3535>b<color=blue>c</color></color>"), Width("abc"));
    // A tag that vanished would leave only "a", which is narrower than "ai". The last case is a
    // UTF-8 character cut short.
    for (const char* plain : {"a<color=nope>", "a</color>", "a<color=red", "a\xe4\xb8"})
        EXPECT_GT(Width(plain), Width("ai")) << plain;

    const auto letters = Spell("<color=red>a<color=blue>b</color>c</color>d", FontWeight::Heavy, 0);
    EXPECT_EQ(letters[1].color, Color::Parse("blue"));
    EXPECT_EQ(letters[2].color, Color::Parse("red"));
    EXPECT_FALSE(letters[3].color);
}

TEST_F(Labels, ThePreferredHeightFollowsTextAndWidthAtOnce) {
    Text& text = Label("wreck the lane", {1000, 10});
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 32);
    text.Frame().SetWidth(Width("the lane"));
    // The first line takes the size, 32, and the second adds 1.2 times that: 70.4.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 32 * 2.2f);
    text.SetText("");
    EXPECT_EQ(text.PreferredHeight(), 0);
}

TEST_F(Labels, TypeShrinksRatherThanSplitAWordAndFaultsAreListed) {
    Text& text = Label("CONTINUE", {Width("CONTINUE") * 0.7f, 200});
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_NEAR(text.FittedSize(), 32 * 0.69f, 0.7f);
    text.SetText("GO");
    EXPECT_EQ(text.FittedSize(), 32);
    EXPECT_THAT(FindTextFaults(text.GetNode()), testing::IsEmpty());

    // One text earns three faults at once, and ElementsAre also fixes their order.
    text.SetText("UNCOMPROMISINGLY\u0e01");
    text.Frame().SetAnchoredX(380);
    EXPECT_THAT(FindTextFaults(text.GetNode()),
                ElementsAre(HasSubstr("overflows"), HasSubstr("off the screen"), HasSubstr("U+0E01")));
}

TEST_F(Labels, ARangeThatWrapsHasOneBoxOnEachLine) {
    Text& text = Label("read the terms now", {Width("terms now"), 200});
    text.style.align = Align::TopLeft;
    // Letters 5 to 13 are "the terms", which the wrap parts after "the"; the space there adds no
    // width.
    const std::vector<Rect> boxes = text.BoxesOf(5, 14);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_NEAR(boxes[0].size.x, Width("the"), 0.01f);
    EXPECT_FLOAT_EQ(boxes[0].Max().y, 100);
    EXPECT_NEAR(boxes[1].min.x, text.Frame().LocalRect().min.x, 0.01f);
}

TEST_F(Labels, IdeographsTakeTheFormOfTheLanguagesRegion) {
    std::set<int> forms;
    for (const char* language : {"ChineseSimplified", "ChineseTraditional", "Japanese"}) {
        mSettings.language = language;
        // The language is set before the engine restarts, so that the new one starts with it.
        Restart();
        forms.insert(Service<Fonts>().Find(U'骨', FontWeight::Heavy).index);
    }
    EXPECT_EQ(forms.size(), 3);
}

}  // namespace
}  // namespace engine
