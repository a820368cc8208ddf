/*
 * Breaks a text into lines for a box by trying ever smaller sizes. The text is first cut into
 * words, which are measured once in ems, so each new size only changes how many ems a line may
 * hold. Lines are then filled greedily, and optionally narrowed to even them out. If no size above
 * the least one works, overlong words are cut into letters and surplus lines are dropped behind an
 * ellipsis.
 */
#include "ui/text/Wrapping.h"

#include <algorithm>

namespace tessaroon {

namespace {

constexpr float shrinkStep = 0.95F;
constexpr std::u32string_view ellipsis = U"…";
constexpr std::u32string_view closers = U"、。，．！？：；）」』…ー～っッゃゅょャュョ!?.,:;)";
constexpr std::u32string_view openers = U"（「『(";

bool within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool among(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

/// Chinese and Japanese lines may end after any character.
bool isIdeographic(char32_t character) {
    return within(character, 0x3000, 0x30FF) || within(character, 0x3400, 0x9FFF) ||
           within(character, 0xFF00, 0xFFEF);
}

/// Thai has no spaces between words, but these vowels always begin a syllable.
bool isLeadingThaiVowel(char32_t character) {
    return within(character, U'เ', U'ไ');
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Comes before the rules below, so that two newlines in a row become two words and leave a
    // blank line.
    if (before == U'\n') return true;
    // Keeps spaces and closing marks with what precedes them, and opening marks with what follows.
    if (among(after, U" \n") || among(after, closers) || among(before, openers)) return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after) ||
           isLeadingThaiVowel(after);
}

std::u32string_view withoutEndSpace(std::u32string_view text) {
    // If there is nothing but space, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(U" \n") + 1);
}

/// A stretch of text that stays on one line, with the space that follows it.
struct Word {
    std::u32string_view text;
    float width;
    float advance;  ///< The width with that space.
};

template <class Rule>
void splitInto(std::vector<Word>& words, std::u32string_view text, const Measure& measure,
               Rule breaksBetween) {
    const float space = measure(U" ");
    for (std::size_t start = 0, end = 1; end <= text.size(); ++end) {
        // At the end of the text the first test fails, so the last word is closed without reading
        // past it. An empty text gives no words at all.
        if (end < text.size() && !breaksBetween(text[end - 1], text[end])) continue;
        const auto word = text.substr(start, end - start);
        const auto letters = withoutEndSpace(word);
        const float width = measure(letters);
        words.push_back(
            {word, width, width + space * static_cast<float>(word.size() - letters.size())});
        start = end;
    }
}

std::vector<Word> splitOverlong(const std::vector<Word>& words, float width,
                                const Measure& measure) {
    // Cuts after every letter but keeps accents, vowel signs and trailing space with theirs.
    // fillLines then packs the pieces together again.
    const auto betweenLetters = [](char32_t, char32_t after) {
        return !isCombining(after) && !among(after, U" \n");
    };
    std::vector<Word> pieces;
    for (const Word& word : words) {
        if (word.width <= width) {
            pieces.push_back(word);
        } else {
            splitInto(pieces, word.text, measure, betweenLetters);
        }
    }
    return pieces;
}

std::vector<std::u32string> fillLines(const std::vector<Word>& words, float width) {
    std::vector<std::u32string> lines;
    float used = 0;
    for (const Word& word : words) {
        // A word wider than the line still gets a line of its own, which it overruns.
        if (lines.empty() || lines.back().ends_with(U'\n') || used + word.width > width) {
            lines.emplace_back();
            used = 0;
        }
        lines.back() += word.text;
        // The test above counts a word without its space but this sum includes it, so a space at
        // the end of a line never forces a break.
        used += word.advance;
    }
    for (auto& line : lines) line.resize(withoutEndSpace(line).size());
    return lines;
}

/// As many lines as `fillLines` makes, but no longer than they need to be.
std::vector<std::u32string> fillLinesEvenly(const std::vector<Word>& words, float width) {
    constexpr float narrowing = 0.96F;
    constexpr int tries = 16;
    auto lines = fillLines(words, width);
    for (int i = 0; i < tries && lines.size() > 1; ++i) {
        // Narrows by 4% a try, down to about half the width after 16, and keeps the last result
        // that needed no extra line.
        auto shorter = fillLines(words, width *= narrowing);
        if (shorter.size() > lines.size()) break;
        lines = std::move(shorter);
    }
    return lines;
}

std::size_t linesWithRoom(Vec2 box, float size) {
    // The cast rounds down: a box 100 high at size 30 has room for 100 / 37.5 = 2.67, so 2 lines.
    // Even a box that is too low gets one.
    return static_cast<std::size_t>(std::max(1.0F, box.y / (size * lineHeight)));
}

// In a box narrower than the ellipsis the line is emptied and the ellipsis stands alone.
void endWithEllipsis(std::u32string& line, float width, const Measure& measure) {
    while (!line.empty() && measure(line) + measure(ellipsis) > width) line.pop_back();
    line += ellipsis;
}

}  // namespace

bool isCombining(char32_t character) {
    return within(character, 0x0300, 0x036F) || character == 0x0E31 ||
           within(character, 0x0E33, 0x0E3A) || within(character, 0x0E47, 0x0E4E);
}

Paragraph wrapToFit(std::u32string_view text, Vec2 box, float size, float leastSize,
                    const Measure& measure, bool evenLines) {
    std::vector<Word> words;
    splitInto(words, withoutEndSpace(text), measure, mayBreakBetween);
    float widest = 0;
    for (const Word& word : words) widest = std::max(widest, word.width);

    // A line's letters are about an em tall, so a lone line needs no more than that.
    size = std::max(leastSize, std::min({size, box.y, widest > 0 ? box.x / widest : size}));
    // The starting size already lets the widest word fit on a line, so only the number of lines is
    // tested. Sizes go 40, 38, 36.1 and so on.
    for (; size > leastSize; size *= shrinkStep) {
        auto lines = (evenLines ? fillLinesEvenly : fillLines)(words, box.x / size);
        if (lines.size() <= linesWithRoom(box, size)) return {std::move(lines), size};
    }

    // Also reached directly when the starting size is no more than leastSize, where a word may be
    // wider than the box.
    const float width = box.x / leastSize;
    auto lines = fillLines(splitOverlong(words, width, measure), width);
    if (const std::size_t room = linesWithRoom(box, leastSize); lines.size() > room) {
        // There is room for at least one line, so back() has something to refer to.
        lines.resize(room);
        endWithEllipsis(lines.back(), width, measure);
    }
    return {std::move(lines), leastSize};
}

}  // namespace tessaroon
