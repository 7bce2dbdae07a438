/*
 * Searches each chunk for a newline and appends only what precedes it; once m_done is set, later
 * calls change nothing.
 */
#include "hooks/hook_line_reader.h"

#include <cstring>

bool HookLineReader::feed(const char *data, std::size_t size)
{
    if (m_done)
        return true;
    const void *nl = size ? std::memchr(data, '\n', size) : nullptr;
    if (nl) {
        m_line.append(data, static_cast<const char *>(nl) - data);
        m_newline = true;
        m_done = true;
        return true;
    }
    m_line.append(data, static_cast<qsizetype>(size));
    // A line of exactly m_limit bytes still reads on.
    if (m_line.size() > m_limit)
        m_done = true;
    return m_done;
}
