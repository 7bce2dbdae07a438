#pragma once

#include <QByteArray>

#include <cstddef>

// Gathers one request line from the chunks a connection delivers. The line
// ends at the first newline (the rest of that chunk and anything later is
// ignored); reading also stops once a whole chunk left the line longer than
// the limit, so a line never grows past limit + one chunk.
class HookLineReader
{
public:
    static constexpr std::size_t chunkSize = 4096;

    explicit HookLineReader(qsizetype limit = 1048576) : m_limit(limit) {}

    // Returns true when reading should stop (newline met or limit passed).
    bool feed(const char *data, std::size_t size);

    const QByteArray &line() const { return m_line; }
    bool sawNewline() const { return m_newline; }
    bool done() const { return m_done; }

private:
    qsizetype m_limit;
    QByteArray m_line;
    bool m_newline = false;
    bool m_done = false;
};
