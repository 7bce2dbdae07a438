import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { startServer, fakeServer, writePebbloSettings, ndjson, request, sleep } from './support.mjs';

// A raw client: sends `head`, then one byte of body every `every` ms until
// the server closes the connection. Resolves with what came back and when
// the server closed, or with closed: false when `within` ms pass first.
function slowSender(port, head, { every = 100, within = 10_000 } = {}) {
  return new Promise((resolve) => {
    const started = Date.now();
    const socket = net.connect(port, '127.0.0.1');
    let got = '';
    let ticker = null;
    const finish = (closed) => {
      clearInterval(ticker);
      clearTimeout(limit);
      socket.destroy();
      const split = got.indexOf('\r\n\r\n');
      resolve({
        closed,
        ms: Date.now() - started,
        status: Number(got.slice(9, 12)) || 0,
        head: split < 0 ? got : got.slice(0, split),
        body: split < 0 ? '' : got.slice(split + 4),
      });
    };
    const limit = setTimeout(() => finish(false), within);
    socket.on('data', (d) => { got += d; });
    socket.on('error', () => {});
    // The server's FIN (end) or a reset both mean it let the connection go.
    socket.on('end', () => finish(true));
    socket.on('close', () => finish(true));
    socket.on('connect', () => {
      socket.write(head);
      if (every > 0) ticker = setInterval(() => { if (socket.writable) socket.write('x'); }, every);
    });
  });
}

const postHead = (port, pathname, { token, length = 1000, host = `127.0.0.1:${port}`, method = 'POST' } = {}) =>
  `${method} ${pathname} HTTP/1.1\r\nHost: ${host}\r\n${token ? `X-Fenwa-Token: ${token}\r\n` : ''}` +
  `Content-Type: application/json\r\nContent-Length: ${length}\r\n\r\n`;

function openSockets(pid) {
  let n = 0;
  for (const fd of fs.readdirSync(`/proc/${pid}/fd`)) {
    try {
      if (fs.readlinkSync(`/proc/${pid}/fd/${fd}`).startsWith('socket:')) n++;
    } catch { /* closed meanwhile */ }
  }
  return n;
}

describe('refused requests end their connection', () => {
  let s;
  // A time limit far beyond the test's bounds, so only the refusal can close.
  before(async () => { s = await startServer({ env: { PEBBLO_REQUEST_TIMEOUT_MS: '120000' } }); });
  after(() => s.stop());

  test('a slow sender gets its refusal and its connection is closed, its body not waited for', async () => {
    const cases = [
      ['no token', postHead(s.port, '/api/tasks'), 401],
      ['wrong token', postHead(s.port, '/api/chat', { token: 'x'.repeat(72) }), 401],
      ['another host name', postHead(s.port, '/api/tasks', { token: s.token, host: 'evil.example' }), 421],
      ['no such route', postHead(s.port, '/api/nothing', { token: s.token }), 404],
      ['a body declared too large', postHead(s.port, '/api/chat', { token: s.token, length: 10_000_000 }), 413],
      ['a body on a route that reads none', postHead(s.port, '/api/state', { token: s.token, method: 'GET' }), 200],
    ];
    const results = await Promise.all(cases.map(([, head]) => slowSender(s.port, head)));
    cases.forEach(([name, , status], i) => {
      const r = results[i];
      assert.equal(r.status, status, name);
      assert.match(r.head, /\r\nConnection: close(\r\n|$)/i, name);
      assert.equal(r.closed, true, `${name}: still open after ${r.ms} ms`);
      assert.ok(r.ms < 5000, `${name}: closed after ${r.ms} ms`);
      assert.match(r.body, status === 421 ? /Misdirected request/ : /^{"(error|ready)":/, `${name}: ${r.body}`);
    });
  });

  test('a refused request keeps no connection alive, an accepted one does', async () => {
    const refused = await request(s.port, '/api/state');
    assert.equal(refused.status, 401);
    assert.equal(refused.headers.connection, 'close');
    const accepted = await s.request('/api/state');
    assert.equal(accepted.status, 200);
    assert.equal(accepted.headers.connection, 'keep-alive');
  });

  test('many slow refused senders do not pile up in the server', async () => {
    const baseline = openSockets(s.pid);
    const count = 300;
    const results = await Promise.all(Array.from({ length: count }, () =>
      slowSender(s.port, postHead(s.port, '/api/tasks'), { every: 200, within: 20_000 })));
    assert.equal(results.filter((r) => r.status === 401).length, count);
    assert.equal(results.filter((r) => r.closed).length, count, 'every one was closed by the server');
    // The descriptors go with them.
    let now = openSockets(s.pid);
    for (let i = 0; i < 100 && now > baseline + 5; i++) {
      await sleep(50);
      now = openSockets(s.pid);
    }
    assert.ok(now <= baseline + 5, `${now} sockets open, ${baseline} before`);
    assert.equal((await s.request('/api/state')).status, 200);
  });
});

describe('slow requests are cut after the time limit', () => {
  const LIMIT = 1000;
  let s;
  before(async () => { s = await startServer({ env: { PEBBLO_REQUEST_TIMEOUT_MS: String(LIMIT) } }); });
  after(() => s.stop());

  test('a stalled or trickling body, or stalled headers, get 408 and lose the connection', async () => {
    const cases = [
      ['a task body that stalls', postHead(s.port, '/api/tasks', { token: s.token, length: 50 }) + '{"title":', 0],
      ['a task body sent a byte at a time', postHead(s.port, '/api/tasks', { token: s.token }), 100],
      ['a key body that stalls', postHead(s.port, '/api/anthropic', { token: s.token, length: 50, method: 'PUT' }) + '{', 0],
      ['the chat request\'s own body', postHead(s.port, '/api/chat', { token: s.token }), 100],
      ['headers that never end', `GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:${s.port}\r\nX-Fenwa-Token: ${s.token}\r\n`, 0],
    ];
    const results = await Promise.all(cases.map(([, head, every]) => slowSender(s.port, head, { every })));
    cases.forEach(([name], i) => {
      const r = results[i];
      assert.equal(r.closed, true, `${name}: still open after ${r.ms} ms`);
      assert.equal(r.status, 408, name);
      assert.match(r.head, /\r\nConnection: close(\r\n|$)/i, name);
      assert.equal(JSON.parse(r.body).error, 'La petición tardó demasiado en llegar.', name);
      assert.ok(r.ms >= LIMIT - 100 && r.ms < LIMIT + 5000, `${name}: cut after ${r.ms} ms`);
    });
    assert.equal((await s.request('/api/state')).status, 200, 'the server goes on');
  });

  test('a streamed chat reply that outlasts the limit arrives whole', async () => {
    const pieces = Array.from({ length: 30 }, (_, i) => `trozo ${i} `);
    const fake = await fakeServer(async (req, res) => {
      res.writeHead(200, { 'Content-Type': 'application/x-ndjson' });
      for (const p of pieces) {
        res.write(JSON.stringify({ message: { role: 'assistant', content: p }, done: false }) + '\n');
        await sleep(100);
      }
      res.end(JSON.stringify({ message: { role: 'assistant', content: '' }, done: true }) + '\n');
    });
    writePebbloSettings(path.join(s.home, '.config'), { chatProvider: 'ollama', ollamaServerURL: fake.url });
    try {
      const started = Date.now();
      const r = await s.request('/api/chat', { method: 'POST', body: { messages: [{ role: 'user', content: 'Cuenta' }] } });
      assert.ok(Date.now() - started > 2 * LIMIT, 'the reply took longer than the limit');
      assert.equal(r.status, 200);
      const lines = ndjson(r.text);
      assert.deepEqual(lines.filter((l) => 'delta' in l).map((l) => l.delta), pieces);
      assert.deepEqual(lines.at(-1), { done: true });
    } finally {
      await fake.close();
    }
  });
});
