/*
 * Follows text from bytes to glyphs: malformed UTF-8 is replaced, code points are broken into
 * lines and shrunk to a box, styles are scaled to the screen, and glyphs are drawn. The wrapping
 * tests measure text at one em per code point, so the expected breaks follow from arithmetic: five
 * characters at size 10 fill a width of 50.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/Ranges.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextStyle.h"
#include "ui/text/Utf8.h"
#include "ui/text/Wrapping.h"

namespace tessaroon {
namespace {

TEST(Utf8, MalformedBytesAreReplacedAndTheRestSurvives) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé한😀")), "aé한😀");
    // One broken sequence yields one U+FFFD, whether it is a stray byte, cut short, overlong or a
    // surrogate, and the z behind it must not be swallowed.
    for (const char* bad : {"\xFF", "\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80"}) {
        EXPECT_EQ(encodeUtf8(decodeUtf8(std::string(bad) + "z")), "\uFFFDz");
    }
}

TEST(Wrapping, BreaksThenShrinksThenCutsShort) {
    struct Case {
        std::string text;
        Vec2 box;
        std::string lines;
        float size;
    };
    // Ten letters in a width of 80 fit once shrunk to 8. In 30, even the least size of 5 leaves
    // six to a line, so the word itself is split. The ellipsis takes the place of a letter when
    // the height runs out.
    const std::vector<Case> cases{
        {"aa bb cc", {50, 100}, "aa bb|cc", 10},
        {"aa\n\nbb\n", {100, 100}, "aa||bb", 10},
        {"一二三四。五", {40, 100}, "一二三|四。五", 10},
        {"กากาเกก", {50, 100}, "กากา|เกก", 10},
        {"abcdefghij", {80, 100}, "abcdefghij", 8},
        {"abcdefghij", {30, 100}, "abcdef|ghij", 5},
        {std::string(10000, 'x'), {20, 13}, "xxxx|xxx…", 5},
        {"abc", {0, 0}, "…", 5},
    };
    const auto anEmEach = [](std::u32string_view text) { return static_cast<float>(text.size()); };
    for (const Case& each : cases) {
        const Paragraph set = wrapToFit(decodeUtf8(each.text), each.box, 10, 5, anEmEach);
        std::string lines;
        // The separator makes empty lines visible: a blank line inside the text counts, a trailing
        // newline adds none.
        for (const auto& line : set.lines) lines += encodeUtf8(line) + "|";
        EXPECT_EQ(lines, each.lines + "|");
        EXPECT_EQ(set.size, each.size) << each.lines;
    }
    // Three words would fit in 80 at size 10; the final true asks for lines of even length
    // instead.
    EXPECT_THAT(wrapToFit(U"aa bb cc dd", {80, 100}, 10, 5, anEmEach, true).lines,
                testing::ElementsAre(U"aa bb", U"cc dd"));
}

// A long name on a small screen used to shrink to a third of the smallest readable size, and a
// small text was set smaller still.
TEST(Wrapping, OnASmallScreenTextStopsShrinkingWhereItCanStillBeRead) {
    const auto anEmEach = [](std::u32string_view text) { return static_cast<float>(text.size()); };
    struct Case {
        float scale;
        float pointSize;
        TextStyle style;
        float least;
    };
    // Scaling 12 by 2/3 gives 8, yet 12 points remain the floor. A style seen from afar has no
    // such floor: 12 at scale 0.5 becomes 6.
    const std::vector<Case> cases{
        {2.0F / 3, 1, {.size = 20, .leastSize = 12}, 12},
        {1, 1, {.size = 28, .leastSize = 12}, 12},
        {2, 1, {.size = 20, .leastSize = 12}, 24},
        {0.5F, 1, {.size = 16, .leastSize = 4}, 12},
        {0.5F, 1, {.size = 20, .leastSize = 12, .seenFromAfar = true}, 6},
        // A phone's screen has more pixels to a point: twelve points are thirty of them.
        {1.5F, 2.5F, {.size = 28, .leastSize = 12}, 30},
        {1.5F, 2.5F, {.size = 16, .leastSize = 12}, 30},
    };
    for (const Case& each : cases) {
        const TextStyle scaled = each.style.scaled(each.scale, each.pointSize);
        EXPECT_EQ(scaled.leastSize, each.least) << each.scale;
        const Paragraph set =
            wrapToFit(U"Vitaistirk", {60, 40}, scaled.size, scaled.leastSize, anEmEach);
        EXPECT_GE(set.size, each.least);
    }
}

// Two missing glyphs would come out alike: as nothing, or as the same empty box.
TEST(Fonts, EveryScriptHasGlyphsOfItsOwn) {
    Fonts fonts;
    for (const std::u32string pair : {U"ab", U"Жя", U"ệữ", U"한글", U"あカ", U"战鬥", U"กข"}) {
        const Mask first = fonts.draw(pair.substr(0, 1), 24, 1);
        EXPECT_GT(ranges::max(first.coverage), 200) << encodeUtf8(pair);
        EXPECT_NE(first.coverage, fonts.draw(pair.substr(1), 24, 1).coverage) << encodeUtf8(pair);
    }
    EXPECT_GE(fonts.width(U"a😀\U0010FFFF\t"), fonts.width(U"a"));
}

}  // namespace
}  // namespace tessaroon
