// Entry point: run by Pebblo as `node server/index.mjs` in the project folder,
// with FENWA_PORT and the token in its environment or on a descriptor.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from './app.mjs';
import { settingsFile } from './chat_settings.mjs';
import { DEFAULT_ENDPOINTS } from './chat_proxy.mjs';
import { stateFile } from './task_store.mjs';
import { configFile } from './services.mjs';
import { lookupSecret, storeSecret, clearSecret } from './secrets.mjs';
import { createLog, guardStdio } from './log.mjs';

// Pebblo hands the token over on an inherited descriptor (FENWA_TOKEN_FD),
// read once to its end and closed, so that it never sits in this process's
// environment; FENWA_TOKEN is for a server started by hand.
function readToken() {
  const fdText = process.env.FENWA_TOKEN_FD;
  delete process.env.FENWA_TOKEN_FD;
  if (fdText === undefined) return process.env.FENWA_TOKEN ?? '';
  if (!/^\d+$/.test(fdText)) {
    console.error(`FENWA_TOKEN_FD is not a descriptor: "${fdText}".`);
    return '';
  }
  const fd = Number(fdText);
  try {
    return fs.readFileSync(fd, 'utf8').replace(/\r?\n$/, '');
  } catch (e) {
    console.error(`cannot read the token on descriptor ${fd}: ${e.code || e.message}`);
    return '';
  } finally {
    try { fs.closeSync(fd); } catch { /* already closed */ }
  }
}
const token = readToken();
// Nothing this server starts (secret-tool, gh) inherits the token.
delete process.env.FENWA_TOKEN;
// A starter that lets the server pick its port (FENWA_PORT=0) can pass a
// pipe here to learn it: the port goes there, in decimal and a newline.
const readyFd = process.env.FENWA_PORT_FD;
delete process.env.FENWA_PORT_FD;

// A full disk or a size limit on server.log costs log lines, never the server.
guardStdio();
const log = createLog(1);
const logError = createLog(2);

if (token.length < 32) {
  console.error('FENWA_TOKEN is missing or too short; refusing to start.');
  process.exit(2);
}
const portText = process.env.FENWA_PORT ?? '';
const port = Number(portText);
if (!/^\d+$/.test(portText) || port > 65535) {
  console.error(`FENWA_PORT is not a port number: "${portText}".`);
  process.exit(2);
}

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
// Provider addresses may be pointed elsewhere (a proxy, or a test's loopback fake).
const endpoints = {
  anthropic: process.env.PEBBLO_ANTHROPIC_URL || DEFAULT_ENDPOINTS.anthropic,
  openai: process.env.PEBBLO_OPENAI_URL || DEFAULT_ENDPOINTS.openai,
  google: process.env.PEBBLO_GOOGLE_URL || DEFAULT_ENDPOINTS.google,
};
const idle = Number(process.env.PEBBLO_CHAT_IDLE_TIMEOUT_MS);
const requestLimit = Number(process.env.PEBBLO_REQUEST_TIMEOUT_MS);

const server = createServer({
  token,
  distDir: path.join(root, 'dist'),
  stateFile: stateFile(),
  settingsFile: settingsFile(),
  configFile: configFile(),
  secrets: { lookup: lookupSecret, store: storeSecret, clear: clearSecret },
  endpoints,
  chatIdleTimeoutMs: Number.isFinite(idle) && idle > 0 ? idle : 60_000,
  requestTimeoutMs: Number.isFinite(requestLimit) && requestLimit > 0 ? requestLimit : undefined,
  log,
});

server.on('error', (e) => {
  logError(`cannot listen on 127.0.0.1:${port}: ${e.code || e.message}`);
  process.exit(1);
});
server.listen(port, '127.0.0.1', () => {
  // With port 0 this line is how the starter learns the port.
  const actual = server.address().port;
  log(`listening on http://127.0.0.1:${actual}`);
  if (readyFd && /^\d+$/.test(readyFd)) {
    try {
      fs.writeSync(Number(readyFd), `${actual}\n`);
      fs.closeSync(Number(readyFd));
    } catch (e) {
      logError(`cannot report the port on descriptor ${readyFd}: ${e.code || e.message}`);
      process.exit(1);
    }
  }
});

const stop = (signal) => {
  log(`${signal}: shutting down`);
  server.close(() => process.exit(0));
  server.closeAllConnections?.();
  setTimeout(() => process.exit(0), 2000).unref();
};
process.on('SIGTERM', () => stop('SIGTERM'));
process.on('SIGINT', () => stop('SIGINT'));

// A server whose starter died (killed, crashed) must not keep the port and
// the token: once it is handed to another parent it stops.
// (process.ppid is read once at start, so the kernel is asked.)
function parentPid() {
  try {
    const stat = fs.readFileSync('/proc/self/stat', 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return process.ppid;
  }
}
const parent = parentPid();
setInterval(() => {
  if (parentPid() !== parent) stop('starter gone');
}, 1000).unref();
