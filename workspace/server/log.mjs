// The server's diagnostics: one timestamped line per message on standard
// output (Pebblo points it, and standard error, at server.log). A disk that
// is full or a file at its size limit must not take the server down, so a
// line that cannot be written is dropped and counted, and the count is
// written as soon as a line gets through again.
import fs from 'node:fs';

const pause = new Int32Array(new SharedArrayBuffer(4));

// Writes all of `bytes` to `fd` or throws; a short write (a file reaching its
// size limit) is followed up so the next attempt reports why it stopped. A
// pipe that node made non-blocking and that is full gets a short wait, then
// the line counts as lost.
function writeAll(fd, bytes, wrote) {
  let waited = 0;
  while (wrote.bytes < bytes.length) {
    try {
      wrote.bytes += fs.writeSync(fd, bytes, wrote.bytes, bytes.length - wrote.bytes);
    } catch (e) {
      if (e.code !== 'EAGAIN' || waited >= 200) throw e;
      Atomics.wait(pause, 0, 0, 5);
      waited += 5;
    }
  }
}

export function createLog(fd = 1, now = () => new Date()) {
  let dropped = 0;
  let lastError = '';
  // A line cut short by a failure is ended before the next one starts.
  let midLine = false;
  const line = (message) => `${now().toISOString()} ${message}\n`;
  const log = (message) => {
    let text = line(message);
    if (dropped > 0) text = line(`${dropped} earlier log lines were dropped (${lastError})`) + text;
    if (midLine) text = '\n' + text;
    const bytes = Buffer.from(text, 'utf8');
    const wrote = { bytes: 0 };
    try {
      writeAll(fd, bytes, wrote);
      dropped = 0;
      midLine = false;
    } catch (e) {
      dropped += 1;
      lastError = e.code || e.message;
      if (wrote.bytes > 0) midLine = bytes[wrote.bytes - 1] !== 0x0a;
    }
  };
  return log;
}

// Anything else that writes to the two streams (node's own warnings, a
// console call) would otherwise turn a failed write into an unhandled
// 'error' event, which ends the process.
export function guardStdio() {
  for (const stream of [process.stdout, process.stderr]) stream.on('error', () => {});
}
