/*
 * Turns YAML text into a tree of shared, unchanging nodes and reads typed values back out of it.
 * The YAML parser pushes events into a builder that keeps a stack of the collections still open; a
 * finished scalar or collection goes into the innermost open one, or becomes the root when none is
 * open. The readers check the kind first and report a mismatch through the node's own location. A
 * node without contents is read through one shared empty record, so lookups can be chained without
 * a check at each step.
 */
#include "base/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

#include "base/Ranges.h"

namespace tessaroon {

Location Location::in(std::string file, int line) {
    return {std::make_shared<const std::string>(std::move(file)), line};
}

void Location::fail(std::string_view message) const {
    throw ContentError(*this, message);
}

// A default Location has a line number but no file, so then the message stands alone.
ContentError::ContentError(const Location& where, std::string_view message)
    : std::runtime_error(where.file ? fmt::format("{}:{}: {}", *where.file, where.line, message)
                                    : std::string(message)) {}

// `text` keeps the spelling of every scalar, numbers and flags included. `number` counts only for
// Kind::Number, `items` only for a list and `entries` only for a map.
struct Node::Data {
    Kind kind = Kind::Empty;
    Location where;
    std::string text;
    double number = 0;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

/// Builds nodes straight from the YAML parser's events.
class Node::Parser : public YAML::EventHandler {
public:
    explicit Parser(Location document) : file(std::move(document)) {}

    Node root;

private:
    /// A list or a map whose end has not been read. A map's keys and values alternate in `items`.
    struct Open {
        Location where;
        YAML::anchor_t anchor;
        // The value of `count` when the collection began; at its end the difference gives the
        // nodes within it.
        std::size_t countBefore;
        std::vector<Node> items;
    };

    struct Anchored {
        Node node;
        std::size_t count = 0;  ///< Of itself and all nodes within it.
    };

    // The parser counts lines from 0, a Location from 1. All nodes share the one file name.
    Location locate(const YAML::Mark& mark) const { return {file.file, mark.line + 1}; }

    // Puts a finished node in its place. A collection must be taken off `open` before this, or it
    // would be added to itself.
    void add(Node node, YAML::anchor_t anchor, std::size_t nodesWithin = 0) {
        ++count;
        // Registered only once complete, so an alias inside its own anchored collection finds an
        // empty node.
        if (anchor != YAML::NullAnchor) anchors[anchor] = {node, nodesWithin + 1};
        (open.empty() ? root : open.back().items.emplace_back()) = std::move(node);
    }

    Open close() {
        Open last = std::move(open.back());
        open.pop_back();
        return last;
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        add(Node({.where = locate(mark)}), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Aliases of aliases let a few lines stand for more than anyone could ever walk through.
        constexpr std::size_t mostNodes = 1'000'000;
        // An anchored list of ten scalars has a count of 11, which every alias of it adds again.
        // Aliases within aliases multiply, because a collection's count takes in what its own
        // aliases added.
        count += anchors[anchor].count;
        if (count > mostNodes) locate(mark).fail("the aliases stand for too much");
        add(anchors[anchor].node, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The parser tags quoted scalars with "!", so a quoted "12" or "true" stays a text.
        const bool quoted = tag == "!";
        add(quoted ? ofText(value, locate(mark)) : ofScalar(value, locate(mark)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({locate(mark), anchor, count, {}});
    }

    void OnSequenceEnd() override {
        Open list = close();
        // The difference is taken before add() counts the list itself, which is why add() puts one
        // more on the anchor.
        add(ofList(std::move(list.items), list.where), list.anchor, count - list.countBefore);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value style) override {
        // Keys and values gather as the items of a list do; only the end event treats a map
        // differently.
        OnSequenceStart(mark, tag, anchor, style);
    }

    void OnMapEnd() override {
        Open map = close();
        std::vector<Entry> entries;
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            // Reading the key as a text also refuses a key that is empty, a list or a map.
            if (ranges::count(entries, key.text(), &Entry::first) > 0) {
                key.fail(fmt::format("'{}' is given twice", key.text()));
            }
            const Node& value = map.items[i + 1];
            // A key without a value keeps its entry, placed at the key's line, so that allowKeys()
            // can still point at it.
            entries.emplace_back(key.text(), value ? value : Node({.where = key.where()}));
        }
        add(ofMap(std::move(entries), map.where), map.anchor, count - map.countBefore);
    }

    Location file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Anchored> anchors;
    std::size_t count = 0;  ///< Of the nodes so far, with every alias written out.
};

Node::Node(Data contents) : data(std::make_shared<const Data>(std::move(contents))) {}

Node Node::parse(const std::string& yaml, const Location& file) {
    std::istringstream stream(yaml);
    Parser builder(file);
    try {
        // Reads the first document only. A ContentError from the builder passes the handler below,
        // as it is no YAML::Exception.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        Location{file.file, error.mark.line + 1}.fail(error.msg);
    }
    // Even an empty document knows its file, so at() on it can name the file in its message.
    return builder.root ? builder.root : Node({.where = file});
}

Node Node::ofFlag(bool flag) {
    return ofScalar(flag ? "true" : "false");
}

Node Node::ofNumber(double number) {
    // Nine significant digits tell any two floats apart; `number` keeps the whole double.
    return Node({.kind = Kind::Number, .text = fmt::format("{:.9g}", number), .number = number});
}

Node Node::ofText(std::string text, Location where) {
    return Node({.kind = Kind::Text, .where = std::move(where), .text = std::move(text)});
}

Node Node::ofList(std::vector<Node> items, Location where) {
    return Node({.kind = Kind::List, .where = std::move(where), .items = std::move(items)});
}

Node Node::ofMap(std::vector<Entry> entries, Location where) {
    return Node({.kind = Kind::Map, .where = std::move(where), .entries = std::move(entries)});
}

namespace {

/// Whether the whole of `text` is a finite number written in decimals, as from_chars reads one. Not
/// every C++ library reads floating point with from_chars.
bool isDecimal(const std::string& text, double& number) {
    // strtod would also take leading spaces, a plus sign, "inf" and "nan", which are to remain
    // texts.
    const bool opening = !text.empty() && (text[0] == '-' || text[0] == '.' ||
                                           std::isdigit(static_cast<unsigned char>(text[0])));
    if (!opening || text.find_first_of("xX") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    // Leftover characters, as in "12px", or a value out of range, as in "1e999", make it no
    // number, and `number` stays untouched.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(read)) return false;
    number = read;
    return true;
}

}  // namespace

Node Node::ofScalar(std::string text, Location where) {
    Data scalar{.kind = Kind::Text, .where = std::move(where), .text = std::move(text)};
    // "1e3" becomes the number 1000 but keeps its spelling for text(). Only the exact words "true"
    // and "false" are flags; "True" is a text.
    if (isDecimal(scalar.text, scalar.number)) {
        scalar.kind = Kind::Number;
    } else if (scalar.text == "true" || scalar.text == "false") {
        scalar.kind = Kind::Flag;
    }
    return Node(std::move(scalar));
}

const Node::Data& Node::contents() const {
    // Its kind is Empty and its location has no file.
    static const Data nothing;
    return data ? *data : nothing;
}

Node::Kind Node::kind() const {
    return contents().kind;
}

const Location& Node::where() const {
    return contents().where;
}

const std::string& Node::text() const {
    if (!isScalar()) fail("expected a text");
    // `data` cannot be null past this check, since a node without it is not a scalar.
    return data->text;
}

bool Node::flag() const {
    if (kind() != Kind::Flag) fail("expected true or false");
    return data->text == "true";
}

float Node::number() const {
    constexpr double largest = 1e9;
    if (!isNumber()) fail("expected a number");
    if (std::abs(data->number) > largest) fail("the number is too large");
    return static_cast<float>(data->number);
}

int Node::integer() const {
    // 2147483647 passes, but -2147483648 is refused because its absolute value is above the
    // largest int. The limit keeps the cast below in range.
    if (!isNumber() || data->number != std::trunc(data->number) ||
        std::abs(data->number) > std::numeric_limits<int>::max()) {
        fail("expected a whole number");
    }
    return static_cast<int>(data->number);
}

Vec2 Node::vec2() const {
    const auto& list = items(2);
    return {list[0].number(), list[1].number()};
}

Vec3 Node::vec3() const {
    const auto& list = items(3);
    return {list[0].number(), list[1].number(), list[2].number()};
}

Vec4 Node::vec4() const {
    const auto& list = items(4);
    return {list[0].number(), list[1].number(), list[2].number(), list[3].number()};
}

const std::vector<Node>& Node::items() const {
    if (*this && !isList()) fail("expected a list");
    return contents().items;
}

const std::vector<Node>& Node::items(std::size_t count) const {
    // The kind is checked first because items() lets an empty node pass as an empty list, which
    // would satisfy a count of 0.
    if (!isList() || items().size() != count) fail(fmt::format("expected a list of {}", count));
    return items();
}

const std::vector<Node::Entry>& Node::entries() const {
    if (*this && !isMap()) fail("expected keys with values");
    return contents().entries;
}

const Node& Node::operator[](std::string_view key) const {
    // Static, so the returned reference stays valid. It has no location, which is why at() fails
    // through the map and not through the value.
    static const Node missing;
    const auto found = ranges::find(entries(), key, &Entry::first);
    return found == entries().end() ? missing : found->second;
}

const Node& Node::at(std::string_view key) const {
    const Node& value = (*this)[key];
    if (!value) fail(fmt::format("'{}' is missing", key));
    return value;
}

void Node::allowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : entries()) {
        if (ranges::find(keys, key) == keys.end()) {
            value.fail(fmt::format("unknown key '{}' (known: {})", key, fmt::join(keys, ", ")));
        }
    }
}

}  // namespace tessaroon
