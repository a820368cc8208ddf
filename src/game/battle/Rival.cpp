/*
 * Picks the rival's opening creature from the meeting and the player's starter. Each row of
 * rivalAnswers pairs a family with an early and a late answer, and RivalAnswer::at() takes the
 * late one only for the last name in meetings. rivalOpener() finds the row by starter, while
 * rivalMayOpenWith() searches the answers of all rows.
 */
#include "battle/Rival.h"

#include <algorithm>
#include <array>

#include "base/Ranges.h"

namespace tessaroon {
namespace {

constexpr std::array<std::string_view, 3> meetings{"Brenlow1", "Brenlow2", "Brenlow3"};

/// What the rival opens with against a family of starters.
struct RivalAnswer {
    std::array<std::string_view, 3> family;
    std::string_view early;
    std::string_view late;  ///< At the last meeting.

    std::string_view at(std::string_view meeting) const {
        return meeting == meetings.back() ? late : early;
    }
};

constexpr auto rivalAnswers = std::to_array<RivalAnswer>({
    {{"Kibrevith", "Vapain", "Kalvoreth"}, "Jawubek", "Grivoves"},
    {{"Jawubek", "Grivoves", "Dezihork"}, "Krufak", "Laidimoth"},
    {{"Krufak", "Laidimoth", "Githiderk"}, "Kibrevith", "Vapain"},
});

}  // namespace

bool isRivalMeeting(std::string_view objectName) {
    return ranges::count(meetings, objectName) > 0;
}

std::string_view rivalOpener(std::string_view meeting, std::string_view starter) {
    // Vapain, for one, is in the first family: Brenlow1 gives Jawubek and Brenlow3 gives Grivoves.
    for (const RivalAnswer& answer : rivalAnswers) {
        if (ranges::count(answer.family, starter) > 0) return answer.at(meeting);
    }
    return {};
}

bool rivalMayOpenWith(std::string_view meeting, std::string_view species) {
    return ranges::any_of(rivalAnswers,
                          [&](const RivalAnswer& answer) { return answer.at(meeting) == species; });
}

}  // namespace tessaroon
