#pragma once

#include <QString>

#include <optional>

typedef struct xcb_connection_t xcb_connection_t;

// A connection of its own to the display named (DISPLAY's when null), or
// null when there is no display or its server does not answer.
xcb_connection_t *openX11Connection(const char *display);

// Why the program cannot open an X11 display (DISPLAY unset, or the server
// does not answer), in one line for the user in the installed table's
// language; none when it can.
std::optional<QString> x11DisplayProblem();
