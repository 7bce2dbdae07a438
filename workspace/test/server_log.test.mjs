import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { spawn } from 'node:child_process';
import { fakeServer, makeToken, request, tempDir, writePebbloSettings, PROJECT } from './support.mjs';

// Starts the server with standard output and error on `logFd`, as Pebblo
// does with server.log, and learns its port from descriptor 3.
async function startLogging(logFd, { prefix = [], settings } = {}) {
  const home = tempDir('fenwa-home-');
  if (settings) writePebbloSettings(path.join(home, '.config'), settings);
  const token = makeToken();
  const argv = [...prefix, process.execPath, path.join(PROJECT, 'server', 'index.mjs')];
  const child = spawn(argv[0], argv.slice(1), {
    cwd: PROJECT,
    env: {
      PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'),
      FENWA_PORT: '0', FENWA_TOKEN: token, FENWA_PORT_FD: '3',
    },
    stdio: ['ignore', logFd, logFd, 'pipe'],
  });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  let reported = '';
  for await (const chunk of child.stdio[3]) reported += chunk;
  assert.match(reported, /^\d+\n$/, 'the server reported its port');
  const port = Number(reported);
  return {
    port,
    token,
    alive: () => child.exitCode === null && child.signalCode === null,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      const r = await exited;
      fs.rmSync(home, { recursive: true, force: true });
      return r;
    },
  };
}

// Every chat request to this provider writes a line to the log.
async function failingProvider() {
  return fakeServer((req, res) => { res.writeHead(500); res.end('busy'); });
}

const HELLO = { messages: [{ role: 'user', content: 'Hola' }] };

test('with its log on a full disk the server keeps answering', async () => {
  const provider = await failingProvider();
  const full = fs.openSync('/dev/full', 'w');
  const s = await startLogging(full, { settings: { chatProvider: 'ollama', ollamaServerURL: provider.url } });
  fs.closeSync(full);
  try {
    for (let i = 0; i < 30; i++) {
      const r = await request(s.port, '/api/chat', { method: 'POST', token: s.token, body: HELLO });
      assert.equal(r.status, 502, `chat request ${i}`);
      assert.match(r.json.error, /^Ollama respondió 500/);
    }
    assert.equal((await request(s.port, '/api/state', { token: s.token })).status, 200);
    assert.ok(s.alive(), 'still running');
  } finally {
    const end = await s.stop();
    await provider.close();
    assert.deepEqual(end, { code: 0, signal: null }, 'it ended on SIGTERM, not before');
  }
});

test('past the log file\'s size limit lines are dropped and counted, and the server stays up', async () => {
  const provider = await failingProvider();
  const dir = tempDir('fenwa-log-');
  const file = path.join(dir, 'server.log');
  const limit = 2048;
  // Appending, so that once the file is emptied the next line fits again.
  const fd = fs.openSync(file, 'a');
  const s = await startLogging(fd, {
    prefix: ['prlimit', `--fsize=${limit}:${limit}`, '--'],
    settings: { chatProvider: 'ollama', ollamaServerURL: provider.url },
  });
  fs.closeSync(fd);
  try {
    // Each failed chat logs a line of about 60 bytes: far past the limit.
    for (let i = 0; i < 100; i++) {
      const r = await request(s.port, '/api/chat', { method: 'POST', token: s.token, body: HELLO });
      assert.equal(r.status, 502, `chat request ${i}`);
    }
    assert.ok(s.alive(), 'still running at the limit');
    const full = fs.readFileSync(file, 'utf8');
    assert.ok(full.length > limit - 100 && full.length <= limit, `the log filled up to its limit: ${full.length}`);
    assert.match(full, /listening on http:\/\/127\.0\.0\.1:\d+\n/);

    fs.truncateSync(file, 0);
    const r = await request(s.port, '/api/chat', { method: 'POST', token: s.token, body: HELLO });
    assert.equal(r.status, 502);
    const after = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l !== '');
    const note = after.find((l) => /earlier log lines were dropped/.test(l));
    assert.ok(note, `the loss is reported: ${after.join(' | ')}`);
    const count = Number(note.match(/ (\d+) earlier log lines were dropped \(EFBIG\)$/)[1]);
    assert.ok(count >= 30 && count <= 100, `dropped count ${count}`);
    assert.match(after.at(-1), /^\S+ chat: ollama answered 500$/);
  } finally {
    await s.stop();
    await provider.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
