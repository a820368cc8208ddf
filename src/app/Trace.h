#pragma once

#include <fstream>
#include <string>

namespace tessaroon {

class Context;

/// Writes a line for each frame, so that a game in a real window can be watched from outside: the
/// camera's x, y, z, yaw and pitch, and the number of loose bodies.
class Trace {
public:
    /// With an empty path it writes nothing.
    explicit Trace(const std::string& path);

    void record(Context& context);

private:
    std::ofstream file;
};

}  // namespace tessaroon
