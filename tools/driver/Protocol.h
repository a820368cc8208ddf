#pragma once

#include <iosfwd>
#include <string>

namespace tessaroon {

class Driver;

/// Carries out one command, a JSON array, and returns the answer, a JSON object (docs/dev-tool.md).
std::string answerCommand(Driver& driver, const std::string& line);

/// Answers each line until the input ends.
void serveCommands(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace tessaroon
