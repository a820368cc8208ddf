#pragma once

#include <string>

#include "base/Node.h"

namespace tessaroon {

class Component;

/// The one value, if any, that a call by name carries.
struct Argument {
    Argument() = default;
    Argument(Node node) : value(std::move(node)) {}
    Argument(bool flag) : value(Node::ofFlag(flag)) {}
    Argument(int number) : value(Node::ofNumber(number)) {}
    Argument(float number) : value(Node::ofNumber(number)) {}
    Argument(std::string text) : value(Node::ofText(std::move(text))) {}
    Argument(const char* text) : value(Node::ofText(text)) {}
    Argument(Component& sender) : component(&sender) {}

    Node value;
    Component* component = nullptr;
};

}  // namespace tessaroon
