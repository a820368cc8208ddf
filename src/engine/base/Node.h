#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Math.h"

namespace tessaroon {

/// A line of a content file.
struct Location {
    std::shared_ptr<const std::string> file;
    int line = 1;

    static Location in(std::string file, int line = 1);

    /// Throws a ContentError that points here.
    [[noreturn]] void fail(std::string_view message) const;
};

/// A fault in the content. Its text reads "file:line: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& where, std::string_view message);
};

/// An immutable piece of a YAML document that remembers where it was written. Copies are cheap.
/// Reading a node as what it is not throws a ContentError.
class Node {
public:
    enum class Kind { Empty, Flag, Number, Text, List, Map };
    using Entry = std::pair<std::string, Node>;

    Node() = default;
    static Node parse(const std::string& yaml, const Location& file);
    static Node ofFlag(bool flag);
    static Node ofNumber(double number);
    static Node ofText(std::string text, Location where = {});
    static Node ofList(std::vector<Node> items, Location where = {});
    static Node ofMap(std::vector<Entry> entries, Location where = {});
    /// A flag or a number if it is spelled like one, otherwise a text.
    static Node ofScalar(std::string text, Location where = {});

    Kind kind() const;
    bool isList() const { return kind() == Kind::List; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isScalar() const { return *this && !isList() && !isMap(); }
    explicit operator bool() const { return kind() != Kind::Empty; }

    /// Any scalar as it was written.
    const std::string& text() const;
    bool flag() const;
    /// One beyond a thousand million is a fault: it would overflow whatever is made of it.
    float number() const;
    int integer() const;
    Vec2 vec2() const;
    Vec3 vec3() const;
    Vec4 vec4() const;

    std::string textOr(const std::string& fallback) const { return *this ? text() : fallback; }
    bool flagOr(bool fallback) const { return *this ? flag() : fallback; }
    float numberOr(float fallback) const { return *this ? number() : fallback; }
    int integerOr(int fallback) const { return *this ? integer() : fallback; }
    Vec3 vec3Or(Vec3 fallback) const { return *this ? vec3() : fallback; }

    /// An empty node counts as an empty list.
    const std::vector<Node>& items() const;
    /// A list of exactly that length.
    const std::vector<Node>& items(std::size_t count) const;
    /// In the order written. An empty node counts as an empty map.
    const std::vector<Entry>& entries() const;

    /// The value under a key, or an empty node. It lives as long as this one.
    const Node& operator[](std::string_view key) const;
    /// The value under a key that must be there.
    const Node& at(std::string_view key) const;
    /// Fails on any key but these.
    void allowKeys(std::initializer_list<std::string_view> keys) const;

    const Location& where() const;
    [[noreturn]] void fail(std::string_view message) const { where().fail(message); }

    /// True for two copies of one node, which is quicker to tell than equality.
    bool sameAs(const Node& other) const { return data == other.data; }

private:
    struct Data;
    class Parser;

    explicit Node(Data contents);
    const Data& contents() const;

    std::shared_ptr<const Data> data;
};

}  // namespace tessaroon
