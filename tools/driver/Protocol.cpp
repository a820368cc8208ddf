/*
 * Turns one line of JSON into a call on the Driver, and its outcome into one line of JSON. The
 * first element of the array picks a handler from a table; the handler reads the rest by position
 * through Exchange and writes into the shared answer, which starts as a plain success. A
 * std::exception from parsing, from an argument or from the driver is caught in one place and
 * turns the answer into an error. The driver's commit() follows each command, refused or not,
 * before the answer is written out.
 */
#include "Protocol.h"

#include <cmath>
#include <istream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include <fmt/core.h>
#include "Driver.h"
#include "RandomPlayer.h"

namespace tessaroon {

namespace {

using Json = nlohmann::ordered_json;

/// Whole numbers come out without a fraction, others with six decimals at most.
Json numberOf(double value) {
    if (!std::isfinite(value)) return nullptr;
    // The range test guards the cast, which is undefined for a double that int cannot hold.
    if (value == std::trunc(value) && std::abs(value) <= std::numeric_limits<int>::max())
        return static_cast<int>(value);
    // The float 0.1 arrives as 0.10000000149, becomes the text 0.100000 and is read back as 0.1.
    return std::stod(std::to_string(value));
}

Json jsonOf(Vec3 vector) {
    return Json::array({numberOf(vector.x), numberOf(vector.y), numberOf(vector.z)});
}

Json jsonOf(const Node& node) {
    Json json;
    if (node.isList()) {
        // Set before the loop, so that an empty list gives [] and not null.
        json = Json::array();
        for (const Node& item : node.items()) json.push_back(jsonOf(item));
    } else if (node.isMap()) {
        json = Json::object();
        for (const auto& [key, value] : node.entries()) json[key] = jsonOf(value);
    } else if (node.isNumber()) {
        json = numberOf(std::stod(node.text()));
    } else if (node.kind() == Node::Kind::Flag) {
        json = node.flag();
    } else if (node) {
        json = node.text();
    }
    return json;
}

// Numbers and booleans are handed over in their JSON spelling, true as "true"; null becomes the
// empty Node.
Node nodeOf(const Json& json) {
    if (json.is_array()) {
        std::vector<Node> items;
        for (const Json& item : json) items.push_back(nodeOf(item));
        return Node::ofList(std::move(items));
    }
    if (json.is_object()) {
        std::vector<Node::Entry> entries;
        for (const auto& item : json.items())
            entries.emplace_back(item.key(), nodeOf(item.value()));
        return Node::ofMap(std::move(entries));
    }
    if (json.is_string()) return Node::ofText(json.get<std::string>());
    return json.is_null() ? Node{} : Node::ofScalar(json.dump());
}

// The JSON type decides what is stored: "2" is text, 2.0 is a float, and 2 goes through
// Node::integer().
StoredValue storedValueOf(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number_float()) return nodeOf(json).integer();
    // 1e39 fits the parsed double but not a float, where it would turn into infinity.
    if (!std::isfinite(json.get<float>())) throw DriveError("the number is too large");
    return json.get<float>();
}

Json jsonOfStored(const StoredValue& value) {
    // By way of its shortest spelling, or 0.1 would come back as 0.10000000149.
    if (const float* real = std::get_if<float>(&value)) return std::stod(fmt::format("{}", *real));
    return std::visit([](const auto& each) { return Json(each); }, value);
}

// nodeOf() goes one call deeper for each level of nesting, so this limit also bounds its use of
// the stack.
Json parseCommand(const std::string& line) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        constexpr int deepest = 32;
        if (depth > deepest) throw DriveError("the command is nested too deeply");
        return true;
    };
    // With false as the last argument, bad syntax gives a discarded value and no exception. That
    // value is not an array, so it meets the same error as valid JSON of another kind.
    Json command = Json::parse(line, limitDepth, false);
    if (!command.is_array()) throw DriveError("expected a JSON array");
    return command;
}

/// A command's arguments, and the answer that it fills in.
struct Exchange {
    Driver& driver;
    const Json& command;
    // Being a reference, it can be filled in through a const Exchange. It refers to a local of
    // answerCommand(), as command does, so an Exchange must not outlive that call.
    Json& answer;

    // Index 0 is the command's name; arguments start at 1. The check is needed because operator[]
    // on a const array does not test the index.
    const Json& at(std::size_t index) const {
        if (index >= command.size()) throw DriveError("an argument is missing");
        return command[index];
    }
    Node node(std::size_t index) const { return nodeOf(at(index)); }
    // An explicit null counts as left out, since both give the empty Node.
    Node optional(std::size_t index) const { return index < command.size() ? node(index) : Node{}; }
    std::string text(std::size_t index) const { return node(index).text(); }
    Vec2 pair() const { return {node(1).number(), node(2).number()}; }
};

void answerState(const Exchange& x) {
    const GameState state = x.driver.state();
    x.answer["scene"] = state.scene;
    x.answer["time"] = state.time;
    x.answer["player"] = state.player ? jsonOf(*state.player) : Json();
    x.answer["canMove"] = state.canMove;
    x.answer["texts"] = state.texts;
    // ordered_json keeps its members in a vector, so this reference holds only until the next key
    // is added to the answer.
    Json& buttons = x.answer["buttons"] = Json::array();
    for (const auto& button : state.buttons) {
        const Area& area = button.rect;
        // The rect is position and size in whole numbers: a low corner of (10.4, 20) and a size of
        // (99.6, 40) give [10, 20, 100, 40].
        buttons.push_back({{"path", button.path},
                           {"label", button.label},
                           {"calls", button.calls},
                           {"rect",
                            {std::lround(area.low.x), std::lround(area.low.y),
                             std::lround(area.size().x), std::lround(area.size().y)}}});
    }
    x.answer["music"] = state.music;
    x.answer["log"] = x.driver.context().log.takeLines();
    x.answer["errors"] = x.driver.context().log.takeErrors();
}

void answerFind(const Exchange& x) {
    Json objects = Json::array();
    for (const FoundObject& found : x.driver.find(x.text(1))) {
        objects.push_back({{"path", found.path},
                           {"active", found.active},
                           {"position", jsonOf(found.position)},
                           {"fields", jsonOf(found.fields)}});
    }
    x.answer["objects"] = std::move(objects);
}

void answerGet(const Exchange& x) {
    const auto value = x.driver.get(x.text(1), x.text(2));
    x.answer["value"] = value ? jsonOfStored(*value) : Json();
}

void takeShot(const Exchange& x) {
    std::optional<Viewpoint> viewpoint;
    // The two vectors go together: once the first is given, a missing second is an error.
    if (x.optional(2)) viewpoint = {x.node(2).vec3(), x.node(3).vec3()};
    x.driver.shot(x.text(1), viewpoint);
}

void loadScene(const Exchange& x) {
    if (x.text(1).empty()) throw DriveError("the scene's name is empty");
    x.driver.load(x.text(1));
}

void playAtRandom(const Exchange& x) {
    RandomPlayer(x.driver, x.node(2).integer()).play(x.node(1).number());
}

// A handler that sets nothing leaves the bare success as its answer. "set" takes its value with
// at(), not node(), because storedValueOf() has to see the JSON type.
const std::map<std::string, void (*)(const Exchange&)> commands{
    {"wait", [](const Exchange& x) { x.driver.wait(x.node(1).number()); }},
    {"stick", [](const Exchange& x) { x.driver.stick(x.pair()); }},
    {"look", [](const Exchange& x) { x.answer["reached"] = x.driver.look(x.pair()); }},
    {"touch", [](const Exchange& x) { x.driver.touch(x.pair()); }},
    {"tap", [](const Exchange& x) { x.driver.tap(x.text(1)); }},
    {"key", [](const Exchange& x) { x.driver.key(x.text(1)); }},
    {"type", [](const Exchange& x) { x.driver.type(x.text(1)); }},
    {"face", [](const Exchange& x) { x.driver.face(x.text(1)); }},
    {"walk", [](const Exchange& x) { x.answer["arrived"] = x.driver.walk(x.text(1)); }},
    {"place", [](const Exchange& x) { x.driver.place(x.text(1)); }},
    {"random", playAtRandom},
    {"state", answerState},
    {"shot", takeShot},
    {"draw", [](const Exchange& x) { x.answer["triangles"] = x.driver.draw(x.node(1).integer()); }},
    {"load", loadScene},
    {"get", answerGet},
    {"set", [](const Exchange& x) { x.driver.set(x.text(1), x.text(2), storedValueOf(x.at(3))); }},
    {"find", answerFind},
    {"put", [](const Exchange& x) { x.driver.put(x.text(1), x.text(2), x.node(3)); }},
    {"send", [](const Exchange& x) { x.driver.send(x.text(1), x.text(2), x.optional(3)); }},
};

}  // namespace

std::string answerCommand(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        const Json command = parseCommand(line);
        const Exchange exchange{driver, command, answer};
        const auto known = commands.find(exchange.text(0));
        if (known == commands.end()) throw DriveError("unknown command '" + exchange.text(0) + "'");
        known->second(exchange);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so results written before the exception are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    driver.commit();
    // An indent of -1 keeps the answer on one line, as serveCommands() needs. The replace handler
    // puts U+FFFD for bytes that are not UTF-8, where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void serveCommands(Driver& driver, std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // The flush lets a caller that waits for this answer before it sends the next line go on.
        out << answerCommand(driver, line) << '\n' << std::flush;
    }
}

}  // namespace tessaroon
