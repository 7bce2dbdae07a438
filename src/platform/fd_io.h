#pragma once

#include <QByteArray>

// Writes all of bytes to a descriptor, going on after short writes and
// interrupted calls; false on the first real error.
bool writeAllToFd(int fd, const QByteArray &bytes);
