/*
 * Wraps the iterator algorithms of <algorithm> so that a caller passes a range, a test or
 * comparison and often a projection. The lambdas built in `detail` run the projection first and
 * hand its result to the test or comparison. Both go through std::invoke, so a pointer to a member
 * serves as a projection. Iterators that come back point into the caller's range, which has to
 * outlive them.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

/// The algorithms that the game uses, over whole ranges and with projections. Every compiler that
/// builds the game has these; not every C++ library has those of the standard.
namespace tessaroon::ranges {

namespace detail {

/// Compares two elements by what the projection makes of them.
template <class Compare, class Project>
auto byProjection(Compare& compare, Project& project) {
    // Captures by reference, so the result is good only while the caller's `compare` and `project`
    // live. The wrappers use it up within one call.
    return [&](const auto& left, const auto& right) -> bool {
        return std::invoke(compare, std::invoke(project, left), std::invoke(project, right));
    };
}

/// Whether an element is `value`, seen through the projection.
template <class Value, class Project>
auto equalTo(const Value& value, Project& project) {
    // The value's type may differ from the projected one, as when a string is compared with a
    // string_view.
    return [&](const auto& element) -> bool { return std::invoke(project, element) == value; };
}

// Whether an element passes `test`, seen through the projection. The standard algorithms may copy
// the lambda, but all copies share the one `test`, state included.
template <class Test, class Project>
auto testing(Test& test, Project& project) {
    return [&](const auto& element) -> bool {
        return std::invoke(test, std::invoke(project, element));
    };
}

}  // namespace detail

// The first match, or the range's end if there is none.
template <std::ranges::range Range, class Value, class Project = std::identity>
auto find(Range&& range, const Value& value, Project project = {}) {
    return std::find_if(std::ranges::begin(range), std::ranges::end(range),
                        detail::equalTo(value, project));
}

// For a part of a range. The constraints keep the two overloads apart, as an iterator is not
// itself a range.
template <std::input_iterator Iterator, class Value, class Project = std::identity>
Iterator find(Iterator first, Iterator last, const Value& value, Project project = {}) {
    return std::find_if(first, last, detail::equalTo(value, project));
}

// The first element that passes, or the range's end.
template <std::ranges::range Range, class Test, class Project = std::identity>
auto find_if(Range&& range, Test test, Project project = {}) {
    return std::find_if(std::ranges::begin(range), std::ranges::end(range),
                        detail::testing(test, project));
}

// The result is signed, being the iterators' difference type.
template <std::ranges::range Range, class Value, class Project = std::identity>
auto count(Range&& range, const Value& value, Project project = {}) {
    return std::count_if(std::ranges::begin(range), std::ranges::end(range),
                         detail::equalTo(value, project));
}

template <std::ranges::range Range, class Test, class Project = std::identity>
auto count_if(Range&& range, Test test, Project project = {}) {
    return std::count_if(std::ranges::begin(range), std::ranges::end(range),
                         detail::testing(test, project));
}

// False for an empty range.
template <std::ranges::range Range, class Test, class Project = std::identity>
bool any_of(Range&& range, Test test, Project project = {}) {
    return std::any_of(std::ranges::begin(range), std::ranges::end(range),
                       detail::testing(test, project));
}

// True for an empty range.
template <std::ranges::range Range, class Test, class Project = std::identity>
bool all_of(Range&& range, Test test, Project project = {}) {
    return std::all_of(std::ranges::begin(range), std::ranges::end(range),
                       detail::testing(test, project));
}

// True for an empty range, like all_of.
template <std::ranges::range Range, class Test, class Project = std::identity>
bool none_of(Range&& range, Test test, Project project = {}) {
    return std::none_of(std::ranges::begin(range), std::ranges::end(range),
                        detail::testing(test, project));
}

template <std::ranges::range Left, std::ranges::range Right, class Same = std::equal_to<>>
bool equal(Left&& left, Right&& right, Same same = {}) {
    // With both ends given, ranges of different lengths are unequal, and neither is read past its
    // end.
    return std::equal(std::ranges::begin(left), std::ranges::end(left), std::ranges::begin(right),
                      std::ranges::end(right), same);
}

// Equal elements may end in any order. `compare` has to be a strict ordering: with `<=` in place
// of `<` the behaviour is undefined.
template <std::ranges::range Range, class Compare = std::less<>, class Project = std::identity>
void sort(Range&& range, Compare compare = {}, Project project = {}) {
    std::sort(std::ranges::begin(range), std::ranges::end(range),
              detail::byProjection(compare, project));
}

// Elements that compare equal keep their order, for instance when sorting by one member after
// another.
template <std::ranges::range Range, class Compare = std::less<>, class Project = std::identity>
void stable_sort(Range&& range, Compare compare = {}, Project project = {}) {
    std::stable_sort(std::ranges::begin(range), std::ranges::end(range),
                     detail::byProjection(compare, project));
}

// The first of several equal least elements, or `last` if there are none at all.
template <std::forward_iterator Iterator, class Compare = std::less<>,
          class Project = std::identity>
Iterator min_element(Iterator first, Iterator last, Compare compare = {}, Project project = {}) {
    return std::min_element(first, last, detail::byProjection(compare, project));
}

template <std::ranges::range Range, class Compare = std::less<>, class Project = std::identity>
auto min_element(Range&& range, Compare compare = {}, Project project = {}) {
    // The qualified name keeps the lookup to this namespace; the iterators' own namespace would
    // otherwise be searched as well.
    return ranges::min_element(std::ranges::begin(range), std::ranges::end(range), compare,
                               project);
}

// The first of several equal greatest elements, or `last` if there are none at all.
template <std::forward_iterator Iterator, class Compare = std::less<>,
          class Project = std::identity>
Iterator max_element(Iterator first, Iterator last, Compare compare = {}, Project project = {}) {
    return std::max_element(first, last, detail::byProjection(compare, project));
}

template <std::ranges::range Range, class Compare = std::less<>, class Project = std::identity>
auto max_element(Range&& range, Compare compare = {}, Project project = {}) {
    return ranges::max_element(std::ranges::begin(range), std::ranges::end(range), compare,
                               project);
}

/// The least element of a range that is not empty, as a copy.
template <std::ranges::range Range, class Compare = std::less<>, class Project = std::identity>
auto min(Range&& range, Compare compare = {}, Project project = {}) {
    // An empty range would have its end dereferenced here, so callers check for that first. The
    // copy stays valid even if the range was a temporary.
    return std::ranges::range_value_t<Range>(*ranges::min_element(range, compare, project));
}

/// The greatest element of a range that is not empty, as a copy.
template <std::ranges::range Range, class Compare = std::less<>, class Project = std::identity>
auto max(Range&& range, Compare compare = {}, Project project = {}) {
    return std::ranges::range_value_t<Range>(*ranges::max_element(range, compare, project));
}

// The first element that does not come before `value`. The range must already be ordered by the
// same comparison and projection: in 1, 3, 3, 5 a search for 3 gives the second element.
template <std::ranges::range Range, class Value, class Compare = std::less<>,
          class Project = std::identity>
auto lower_bound(Range&& range, const Value& value, Compare compare = {}, Project project = {}) {
    return std::lower_bound(std::ranges::begin(range), std::ranges::end(range), value,
                            [&](const auto& element, const Value& sought) -> bool {
                                // Only the element is projected; `value` is given in the projected
                                // form.
                                return std::invoke(compare, std::invoke(project, element), sought);
                            });
}

// The first element that comes after `value`: in 1, 3, 3, 5 a search for 3 gives the 5. Together
// with lower_bound it encloses all the equal elements.
template <std::ranges::range Range, class Value, class Compare = std::less<>,
          class Project = std::identity>
auto upper_bound(Range&& range, const Value& value, Compare compare = {}, Project project = {}) {
    return std::upper_bound(std::ranges::begin(range), std::ranges::end(range), value,
                            [&](const Value& sought, const auto& element) -> bool {
                                // The sought value comes first here, the reverse of lower_bound,
                                // because std::upper_bound calls its comparison that way round.
                                return std::invoke(compare, sought, std::invoke(project, element));
                            });
}

template <std::ranges::range Range, class Old, class New>
void replace(Range&& range, const Old& old, const New& replacement) {
    // std::replace wants one type for both values, whereas this lets them differ. `old` must not
    // refer to an element of the range, since it could be overwritten halfway.
    std::replace_if(
        std::ranges::begin(range), std::ranges::end(range),
        [&](const auto& element) -> bool { return element == old; }, replacement);
}

// The test sees the element itself, without a projection.
template <std::ranges::range Range, class Test, class New>
void replace_if(Range&& range, Test test, const New& replacement) {
    std::replace_if(std::ranges::begin(range), std::ranges::end(range), test, replacement);
}

// Works in place and needs a range that can be walked backwards.
template <std::ranges::range Range>
void reverse(Range&& range) {
    std::reverse(std::ranges::begin(range), std::ranges::end(range));
}

}  // namespace tessaroon::ranges
