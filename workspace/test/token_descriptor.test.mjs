import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { spawn } from 'node:child_process';
import { request, tempDir, makeToken, PROJECT } from './support.mjs';

// The server started with its token on descriptor 3 and a port pipe on 4.
function startWithTokenOn(tokenText, extraEnv = {}) {
  const home = tempDir('fenwa-home-');
  const child = spawn(process.execPath, [path.join(PROJECT, 'server', 'index.mjs')], {
    cwd: PROJECT,
    env: { PATH: process.env.PATH, HOME: home, FENWA_PORT: '0', FENWA_TOKEN_FD: '3', FENWA_PORT_FD: '4', ...extraEnv },
    stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
  });
  child.stdio[3].end(tokenText);
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  const exited = new Promise((res) => child.on('exit', (code) => res(code)));
  return { child, home, exited, err: () => err };
}

test('reads the token once from the descriptor it was given, and keeps it out of its environment', async () => {
  const token = makeToken();
  const s = startWithTokenOn(`${token}\n`);
  let reported = '';
  for await (const chunk of s.child.stdio[4]) reported += chunk;
  assert.match(reported, /^\d+\n$/);
  const port = Number(reported);
  assert.equal((await request(port, '/api/state', { token })).status, 200);
  const environ = fs.readFileSync(`/proc/${s.child.pid}/environ`, 'utf8');
  assert.ok(!environ.includes(token));
  s.child.kill('SIGTERM');
  await s.exited;
  fs.rmSync(s.home, { recursive: true, force: true });
});

test('refuses to start when the descriptor holds no token, whatever its environment says', async () => {
  for (const [text, env] of [['', {}], ['short\n', {}], ['', { FENWA_TOKEN: makeToken() }]]) {
    const s = startWithTokenOn(text, env);
    assert.equal(await s.exited, 2, JSON.stringify(text));
    assert.match(s.err(), /FENWA_TOKEN is missing or too short/);
    fs.rmSync(s.home, { recursive: true, force: true });
  }
});
