import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { spawn } from 'node:child_process';
import { startServer, request, copyProject, tempDir, makeToken, PROJECT } from './support.mjs';

const CSP = "frame-src 'none'; frame-ancestors 'none'";

describe('token', () => {
  let s;
  before(async () => { s = await startServer(); });
  after(() => s.stop());

  test('only the exact token opens the API', async () => {
    const cases = [
      ['missing', null, 401],
      ['empty', '', 401],
      ['wrong, same length', s.token.slice(0, -1) + (s.token.endsWith('A') ? 'B' : 'A'), 401],
      ['a prefix', s.token.slice(0, 36), 401],
      ['longer', s.token + 'A', 401],
      ['lower case', s.token.toLowerCase(), 401],
      ['right', s.token, 200],
    ];
    for (const [name, token, status] of cases) {
      const r = await request(s.port, '/api/state', { token });
      assert.equal(r.status, status, name);
      if (status === 401) assert.equal(typeof r.json.error, 'string', name);
      else assert.deepEqual(r.json, { ready: true });
    }
  });

  test('every API route refuses a request without the token, before looking at it', async () => {
    for (const [method, p] of [
      ['GET', '/api/connectors/status'], ['POST', '/api/google/login'], ['POST', '/api/connectors/notion/login'],
      ['GET', '/api/anthropic'], ['PUT', '/api/anthropic'], ['DELETE', '/api/anthropic'], ['GET', '/api/account'],
      ['POST', '/api/account/login'], ['GET', '/api/account/requests'], ['POST', '/api/chat'], ['GET', '/api/tasks'],
      ['GET', '/api/no-such-route'], ['GET', '/api'],
    ]) {
      const r = await request(s.port, p, { method, token: null, body: method === 'GET' ? undefined : {} });
      assert.equal(r.status, 401, `${method} ${p}`);
      assert.match(r.json.error, /\S/);
    }
  });

  test('the page itself loads without a token', async () => {
    const r = await request(s.port, '/?native=1&embedded=1&view=chat');
    assert.equal(r.status, 200);
    assert.match(r.headers['content-type'], /^text\/html/);
    assert.match(r.text, /app\.js/);
  });

  test('a request under another host name gets nothing', async () => {
    for (const host of ['evil.example:' + s.port, '127.0.0.1:1', 'localhost']) {
      const r = await request(s.port, '/api/state', { token: s.token, host });
      assert.equal(r.status, 421, host);
    }
  });
});

describe('responses', () => {
  let s;
  let root;
  before(async () => {
    root = copyProject();
    // A link inside dist/ pointing out of it.
    fs.writeFileSync(path.join(root, 'secret.txt'), 'outside');
    fs.symlinkSync(path.join(root, 'secret.txt'), path.join(root, 'dist', 'link.txt'));
    fs.mkdirSync(path.join(root, 'dist', 'sub'));
    s = await startServer({ root });
  });
  after(async () => {
    await s.stop();
    fs.rmSync(root, { recursive: true, force: true });
  });

  test('every response carries the frame policy and nosniff', async () => {
    for (const [method, p, token] of [
      ['GET', '/', null], ['GET', '/app.js', null], ['GET', '/app.css', null], ['GET', '/missing.js', null],
      ['GET', '/../server/index.mjs', null], ['POST', '/', null], ['GET', '/api/state', null],
      ['GET', '/api/state', 'T'], ['GET', '/api/nothing', 'T'], ['DELETE', '/api/account', 'T'],
      ['POST', '/api/google/login', 'T'],
    ]) {
      const r = await request(s.port, p, { method, token: token === 'T' ? s.token : null });
      assert.ok(r.headers['content-security-policy']?.startsWith(CSP), `${method} ${p}: ${r.headers['content-security-policy']}`);
      assert.match(r.headers['content-security-policy'], /default-src 'self'/);
      assert.equal(r.headers['x-content-type-options'], 'nosniff', `${method} ${p}`);
    }
  });

  test('no path leads out of dist', async () => {
    for (const p of [
      '/../server/index.mjs', '/%2e%2e/server/index.mjs', '/%2E%2E%2Fserver%2Findex.mjs', '/..%2fserver/index.mjs',
      '/sub/../../secret.txt', '/./index.html', '/app.js%00.html', '/%00', '/..\\server\\index.mjs', '/%5c..%5csecret.txt',
      '/%E0%A4%A', '/link.txt', '/sub', '/sub/',
    ]) {
      const r = await request(s.port, p);
      assert.ok(r.status === 400 || r.status === 404, `${p} gave ${r.status}`);
      assert.doesNotMatch(r.text, /outside|createServer|FENWA_TOKEN/, p);
    }
    const ok = await request(s.port, '/app.js');
    assert.equal(ok.status, 200);
    assert.match(ok.headers['content-type'], /javascript/);
  });

  test('API errors are JSON sentences with fitting statuses', async () => {
    const t = s.token;
    const cases = [
      ['GET', '/api/nothing', undefined, 404],
      ['DELETE', '/api/account', undefined, 405],
      ['PUT', '/api/tasks/x', '{not json', 400],
      ['PUT', '/api/tasks/x', '[1,2]', 400],
      ['POST', '/api/tasks', 'x'.repeat(70 * 1024), 413],
      ['POST', '/api/chat', '{"messages": []}', 400],
    ];
    for (const [method, p, body, status] of cases) {
      const r = await request(s.port, p, { method, token: t, body });
      assert.equal(r.status, status, `${method} ${p}`);
      assert.match(r.json.error, /^[A-ZÁÉÍÓÚÑ¿¡].*\.$/, `${method} ${p}: ${r.json.error}`);
    }
  });
});

describe('routes the settings panes and the bridge call', () => {
  let s;
  let binDir;
  before(async () => {
    // A stand-in gh that reports itself signed in and records what it inherits.
    binDir = tempDir('fenwa-bin-');
    fs.writeFileSync(path.join(binDir, 'gh'), `#!/bin/sh\nenv > "${binDir}/gh.env"\nexit 0\n`, { mode: 0o755 });
    s = await startServer({ env: { PATH: `${binDir}:${process.env.PATH}` } });
  });
  after(async () => {
    await s.stop();
    fs.rmSync(binDir, { recursive: true, force: true });
  });

  test('connector status has a github member, and nothing started inherits the token', async () => {
    const r = await s.request('/api/connectors/status');
    assert.equal(r.status, 200);
    assert.deepEqual(r.json.github, { available: true, authenticated: true, message: 'GitHub conectado.' });
    assert.deepEqual(r.json.google, { configured: false, accounts: [] });
    assert.equal(r.json.notion.connected, false);
    const env = fs.readFileSync(path.join(binDir, 'gh.env'), 'utf8');
    assert.match(env, /FENWA_PORT=/);
    assert.doesNotMatch(env, /FENWA_TOKEN/);
    assert.ok(!env.includes(s.token));
  });

  test('answers of the account, requests and sign-in routes', async () => {
    const cases = [
      ['GET', '/api/account', undefined, 200, { signedIn: false }],
      ['POST', '/api/account/logout', {}, 200, { signedIn: false }],
      ['GET', '/api/account/requests', undefined, 200, { admin: false, requests: [] }],
      ['GET', '/api/google/status', undefined, 200, { configured: false, accounts: [] }],
      ['POST', '/api/google/logout', { email: 'a@b.c' }, 200, { configured: false, accounts: [] }],
    ];
    for (const [method, p, body, status, json] of cases) {
      const r = await s.request(p, { method, body });
      assert.equal(r.status, status, p);
      assert.deepEqual(r.json, json, p);
    }
    // No sign-in service behind them: a sentence, never a made-up address.
    for (const [p, body] of [
      ['/api/google/login', undefined], ['/api/connectors/notion/login', undefined],
      ['/api/account/login', { username: 'ana', password: 'pw', register: '', invite: '' }],
      ['/api/account/sync', undefined], ['/api/account/requests', { type: 'idea', text: 'hola', version: '1' }],
      ['/api/account/requests/abc', { status: 'hecha' }],
    ]) {
      const r = await s.request(p, { method: p.endsWith('/abc') ? 'PUT' : 'POST', body: body ?? {} });
      assert.ok(r.status >= 400, p);
      assert.equal(r.json.url, undefined, p);
      assert.match(r.json.error, /\S.*\.$/, p);
    }
  });
});

describe('start and stop', () => {
  test('exits with status 1 when the port is taken, and never prints the token', async () => {
    const holder = net.createServer();
    await new Promise((r) => holder.listen(0, '127.0.0.1', r));
    const token = makeToken();
    const err = await startServer({ port: String(holder.address().port), token }).then(
      () => assert.fail('started on a taken port'), (e) => e);
    holder.close();
    assert.equal(err.code, 1);
    assert.match(err.output, /EADDRINUSE/);
    assert.ok(!err.output.includes(token));
  });

  test('refuses to start without a token or with a bad port', async () => {
    for (const env of [{ FENWA_TOKEN: '' }, { FENWA_PORT: 'abc' }, { FENWA_PORT: '70000' }]) {
      const err = await startServer({ env }).then(() => assert.fail(JSON.stringify(env)), (e) => e);
      assert.equal(err.code, 2, JSON.stringify(env));
    }
  });

  test('with port 0 it reports the port it took on the descriptor it was given', async () => {
    const token = makeToken();
    const home = tempDir('fenwa-home-');
    const child = spawn(process.execPath, [path.join(PROJECT, 'server', 'index.mjs')], {
      cwd: PROJECT,
      env: { PATH: process.env.PATH, HOME: home, FENWA_PORT: '0', FENWA_TOKEN: token, FENWA_PORT_FD: '3' },
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    let reported = '';
    for await (const chunk of child.stdio[3]) reported += chunk;
    assert.match(reported, /^\d+\n$/);
    const r = await request(Number(reported), '/api/state', { token });
    assert.equal(r.status, 200);
    child.kill('SIGTERM');
    await new Promise((res) => child.on('exit', res));
    fs.rmSync(home, { recursive: true, force: true });
  });

  test('it stops and frees its port when the program that started it is gone', async () => {
    const home = tempDir('fenwa-home-');
    const token = makeToken();
    // A starter that leaves two seconds after starting it, leaving it to another parent.
    const starter = spawn('/bin/sh', ['-c', '"$0" "$1" & echo $!; sleep 2', process.execPath, path.join(PROJECT, 'server', 'index.mjs')], {
      cwd: PROJECT,
      env: { PATH: process.env.PATH, HOME: home, FENWA_PORT: '0', FENWA_TOKEN: token },
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    // The shell's line with the pid, then the server's log on the same pipe.
    let out = '';
    starter.stdout.on('data', (d) => { out += d; });
    for (let i = 0; i < 100 && !/listening on http:\/\/127\.0\.0\.1:\d+/.test(out); i++) await new Promise((r) => setTimeout(r, 20));
    const pid = parseInt(out, 10);
    const port = Number(out.match(/listening on http:\/\/127\.0\.0\.1:(\d+)/)[1]);
    assert.equal((await request(port, '/api/state', { token })).status, 200, 'up while its starter lives');
    const gone = () => {
      try {
        return /^\S+ \(.*\) Z/.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8'));
      } catch {
        return true;
      }
    };
    await new Promise((r) => starter.on('exit', r));
    for (let i = 0; i < 50 && !gone(); i++) await new Promise((r) => setTimeout(r, 100));
    assert.ok(gone(), 'the server ended');
    await assert.rejects(request(port, '/api/state', { token }), /ECONNREFUSED/);
    fs.rmSync(home, { recursive: true, force: true });
  });

  test('SIGTERM ends it with status 0', async () => {
    const s = await startServer();
    await s.stop();
    const r = await s.exited;
    assert.equal(r.code, 0);
    assert.ok(!s.output().includes(s.token));
  });
});
