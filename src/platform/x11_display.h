#pragma once

#include <QString>

#include <optional>

// Why the program cannot open an X11 display (DISPLAY unset, or the server
// does not answer), in one line for the user; none when it can.
std::optional<QString> x11DisplayProblem();
