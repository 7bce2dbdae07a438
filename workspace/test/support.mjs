// Runs the real server as a child process on a free loopback port, with its
// own temporary home, and talks to it over real sockets.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import crypto from 'node:crypto';
import { fileURLToPath } from 'node:url';

export const PROJECT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

export function makeToken() {
  return (crypto.randomUUID() + crypto.randomUUID()).toUpperCase();
}

export function tempDir(prefix = 'fenwa-test-') {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

// Pebblo's settings file in the form the program writes it.
export function writePebbloSettings(configHome, values) {
  const dir = path.join(configHome, 'Pebblo');
  fs.mkdirSync(dir, { recursive: true });
  const entries = {};
  for (const [k, v] of Object.entries(values)) entries[k] = { kind: 'text', value: v };
  fs.writeFileSync(path.join(dir, 'settings.json'), JSON.stringify({ values: entries }));
}

export const haveKeyring = !!process.env.DBUS_SESSION_BUS_ADDRESS && process.env.PEBBLO_TEST_KEYRING === '1';

export function storeKey(account, value) {
  execFileSync('secret-tool', ['store', '--label=test', 'service', 'app.pebblo.Pebblo', 'account', account], { input: value });
}

export function lookupKey(account) {
  try {
    return execFileSync('secret-tool', ['lookup', 'service', 'app.pebblo.Pebblo', 'account', account]).toString();
  } catch {
    return null;
  }
}

export function clearKey(account) {
  try {
    execFileSync('secret-tool', ['clear', 'service', 'app.pebblo.Pebblo', 'account', account]);
  } catch { /* nothing stored */ }
}

// Starts server/index.mjs of `root` (the project itself by default).
// Resolves once it prints its port; rejects with its output if it exits first.
export function startServer({ root = PROJECT, env = {}, port = '0', token = makeToken(), wrap = null } = {}) {
  const home = tempDir('fenwa-home-');
  const fullEnv = {
    PATH: process.env.PATH,
    HOME: home,
    XDG_CONFIG_HOME: path.join(home, '.config'),
    XDG_DATA_HOME: path.join(home, '.local', 'share'),
    ...(process.env.DBUS_SESSION_BUS_ADDRESS ? { DBUS_SESSION_BUS_ADDRESS: process.env.DBUS_SESSION_BUS_ADDRESS } : {}),
    FENWA_PORT: port,
    FENWA_TOKEN: token,
    ...env,
  };
  const argv = wrap ? wrap(['node', path.join(root, 'server', 'index.mjs')]) : [process.execPath, path.join(root, 'server', 'index.mjs')];
  const child = spawn(argv[0], argv.slice(1), { cwd: root, env: fullEnv, stdio: ['ignore', 'pipe', 'pipe'] });
  const out = { text: '' };
  child.stdout.on('data', (d) => { out.text += d; });
  child.stderr.on('data', (d) => { out.text += d; });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  return new Promise((resolve, reject) => {
    const onData = () => {
      const m = out.text.match(/listening on http:\/\/127\.0\.0\.1:(\d+)/);
      if (!m) return;
      child.stdout.off('data', onData);
      const p = Number(m[1]);
      resolve({
        port: p,
        pid: child.pid,
        token,
        home,
        env: fullEnv,
        output: () => out.text,
        exited,
        request: (pathname, options = {}) => request(p, pathname, { token, ...options }),
        async stop() {
          if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
          await exited;
          fs.rmSync(home, { recursive: true, force: true });
        },
      });
    };
    child.stdout.on('data', onData);
    exited.then((r) => {
      if (!out.text.match(/listening on/)) fs.rmSync(home, { recursive: true, force: true });
    });
    exited.then((r) => reject(Object.assign(new Error(`server exited (${r.code}/${r.signal}): ${out.text}`), r, { output: out.text })));
  });
}

// One HTTP request with a raw path (no URL parser in between).
// token: null sends no token header. Resolves {status, headers, text, json}.
export function request(port, rawPath, { method = 'GET', token = null, headers = {}, body, host } = {}) {
  return new Promise((resolve, reject) => {
    const h = { Host: host ?? `127.0.0.1:${port}`, ...headers };
    if (token !== null) h['X-Fenwa-Token'] = token;
    let data;
    if (body !== undefined) {
      data = Buffer.from(typeof body === 'string' ? body : JSON.stringify(body));
      h['Content-Type'] ??= 'application/json';
      h['Content-Length'] = data.length;
    }
    const req = http.request({ host: '127.0.0.1', port, path: rawPath, method, headers: h }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      // A reply cut off by the server fails the request instead of hanging it.
      res.on('close', () => { if (!res.complete) reject(new Error(`reply to ${method} ${rawPath} cut short`)); });
      res.on('end', () => {
        const text = Buffer.concat(chunks).toString('utf8');
        let json;
        try { json = JSON.parse(text); } catch { json = undefined; }
        resolve({ status: res.statusCode, headers: res.headers, text, json });
      });
    });
    req.on('error', reject);
    req.end(data);
  });
}

// NDJSON lines of a finished chat reply.
export function ndjson(text) {
  return text.split('\n').filter((l) => l.trim() !== '').map((l) => JSON.parse(l));
}

// A loopback HTTP server whose handler the test writes. Records requests.
export async function fakeServer(handler) {
  const seen = [];
  const server = http.createServer(async (req, res) => {
    const chunks = [];
    for await (const c of req) chunks.push(c);
    const body = Buffer.concat(chunks).toString('utf8');
    let json;
    try { json = JSON.parse(body); } catch { json = undefined; }
    const record = { method: req.method, url: req.url, headers: req.headers, body, json, closed: false };
    res.on('close', () => { record.closed = !res.writableFinished; });
    seen.push(record);
    await handler(req, res, record);
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    port: server.address().port,
    seen,
    close: () => new Promise((r) => { server.closeAllConnections?.(); server.close(r); }),
  };
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A copy of the project in a temporary folder, for tests that change dist/.
export function copyProject() {
  const dir = tempDir('fenwa-project-');
  fs.cpSync(path.join(PROJECT, 'server'), path.join(dir, 'server'), { recursive: true });
  fs.cpSync(path.join(PROJECT, 'dist'), path.join(dir, 'dist'), { recursive: true });
  return dir;
}
