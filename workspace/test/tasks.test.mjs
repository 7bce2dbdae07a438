import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { startServer } from './support.mjs';

const stateOf = (s) => path.join(s.home, '.local', 'share', 'Fenwa', 'state.json');

describe('the task list in Fenwa/state.json', () => {
  let s;
  before(async () => { s = await startServer(); });
  after(() => s.stop());

  test('created, changed and deleted tasks land in the file the agenda reads', async () => {
    assert.deepEqual((await s.request('/api/tasks')).json, { tasks: [] });
    const a = await s.request('/api/tasks', { method: 'POST', body: { title: '  Llamar a Ana ', dueDate: '2027-01-04', dueTime: '09:30', reminder: '15', priority: 'high' } });
    assert.equal(a.status, 200);
    const b = await s.request('/api/tasks', { method: 'POST', body: { title: 'Comprar pan' } });
    let file = JSON.parse(fs.readFileSync(stateOf(s), 'utf8'));
    assert.deepEqual(
      file.tasks.map(({ id, title, status, dueDate, dueTime, reminder, priority }) => ({ id, title, status, dueDate, dueTime, reminder, priority })),
      [
        { id: a.json.task.id, title: 'Llamar a Ana', status: 'pending', dueDate: '2027-01-04', dueTime: '09:30', reminder: 15, priority: 'high' },
        { id: b.json.task.id, title: 'Comprar pan', status: 'pending', dueDate: undefined, dueTime: undefined, reminder: undefined, priority: 'medium' },
      ],
    );
    assert.equal(fs.statSync(stateOf(s)).mode & 0o777, 0o600);

    const done = await s.request('/api/tasks/' + a.json.task.id, { method: 'PUT', body: { status: 'done', dueTime: '' } });
    assert.equal(done.json.task.status, 'done');
    assert.equal(done.json.task.dueTime, undefined);
    assert.equal((await s.request('/api/tasks/' + b.json.task.id, { method: 'DELETE' })).status, 200);
    file = JSON.parse(fs.readFileSync(stateOf(s), 'utf8'));
    assert.deepEqual(file.tasks.map((t) => [t.title, t.status]), [['Llamar a Ana', 'done']]);
    // the previous version is kept beside it
    assert.equal(JSON.parse(fs.readFileSync(stateOf(s) + '.bak', 'utf8')).tasks.length, 2);
  });

  test('bad fields are refused and change nothing', async () => {
    const before = fs.readFileSync(stateOf(s), 'utf8');
    const id = JSON.parse(before).tasks[0].id;
    const cases = [
      ['POST', '/api/tasks', {}, 400],
      ['POST', '/api/tasks', { title: '   ' }, 400],
      ['POST', '/api/tasks', { title: 'x'.repeat(501) }, 400],
      ['POST', '/api/tasks', { title: 'a', dueDate: '2027-02-30' }, 400],
      ['POST', '/api/tasks', { title: 'a', dueDate: '2027-1-4' }, 400],
      ['POST', '/api/tasks', { title: 'a', dueDate: '2027-01-04', dueTime: '24:00' }, 400],
      ['POST', '/api/tasks', { title: 'a', dueTime: '10:00' }, 400],
      ['POST', '/api/tasks', { title: 'a', reminder: '1.5' }, 400],
      ['POST', '/api/tasks', { title: 'a', priority: 'urgent' }, 400],
      ['PUT', '/api/tasks/' + id, { status: 'later' }, 400],
      ['PUT', '/api/tasks/' + id, { title: '' }, 400],
      ['PUT', '/api/tasks/00000000-0000-0000-0000-000000000000', { status: 'done' }, 404],
      ['DELETE', '/api/tasks/00000000-0000-0000-0000-000000000000', undefined, 404],
      ['DELETE', '/api/tasks/..%2f..', undefined, 404],
    ];
    for (const [method, p, body, status] of cases) {
      const r = await s.request(p, { method, body });
      assert.equal(r.status, status, `${method} ${JSON.stringify(body)}`);
      assert.match(r.json.error, /\S.*\.$/);
    }
    assert.equal(fs.readFileSync(stateOf(s), 'utf8'), before);
  });

  test('members the server does not know are kept', async () => {
    const doc = JSON.parse(fs.readFileSync(stateOf(s), 'utf8'));
    doc.sync = { lastSync: '2026-12-30T10:00:00Z' };
    doc.tasks[0].labels = ['casa'];
    fs.writeFileSync(stateOf(s), JSON.stringify(doc));
    await s.request('/api/tasks', { method: 'POST', body: { title: 'Otra' } });
    const after = JSON.parse(fs.readFileSync(stateOf(s), 'utf8'));
    assert.deepEqual(after.sync, doc.sync);
    assert.deepEqual(after.tasks[0].labels, ['casa']);
  });

  test('parallel writes all land', async () => {
    const before = (await s.request('/api/tasks')).json.tasks.length;
    await Promise.all(Array.from({ length: 10 }, (_, i) => s.request('/api/tasks', { method: 'POST', body: { title: `t${i}` } })));
    assert.equal(JSON.parse(fs.readFileSync(stateOf(s), 'utf8')).tasks.length, before + 10);
  });
});

describe('a task file that cannot be used', () => {
  test('one that does not parse is reported and left untouched', async () => {
    const s = await startServer();
    try {
      fs.mkdirSync(path.dirname(stateOf(s)), { recursive: true });
      for (const broken of ['{"tasks": [', '[]', '{"tasks": {}}']) {
        fs.writeFileSync(stateOf(s), broken);
        const list = await s.request('/api/tasks');
        assert.equal(list.status, 500, broken);
        assert.match(list.json.error, /está dañado; no se ha tocado/);
        const add = await s.request('/api/tasks', { method: 'POST', body: { title: 'x' } });
        assert.equal(add.status, 500);
        assert.equal(fs.readFileSync(stateOf(s), 'utf8'), broken);
      }
    } finally {
      await s.stop();
    }
  });

  test('a write that fails keeps the old file whole', async () => {
    // The server runs with a 512-byte file size limit (and SIGXFSZ ignored, so the
    // write fails with EFBIG instead of killing it); the old file is smaller.
    const s = await startServer({ wrap: (argv) => ['/bin/sh', '-c', `trap '' XFSZ; ulimit -f 1; exec "$0" "$@"`, process.execPath, argv[1]] });
    try {
      const old = JSON.stringify({ tasks: [{ id: 'a', title: 'Vieja', status: 'pending' }] });
      fs.mkdirSync(path.dirname(stateOf(s)), { recursive: true });
      fs.writeFileSync(stateOf(s), old);
      const r = await s.request('/api/tasks', { method: 'POST', body: { title: 'y'.repeat(499) } });
      assert.equal(r.status, 500);
      assert.match(r.json.error, /^No se pudo guardar la tarea/);
      assert.equal(fs.readFileSync(stateOf(s), 'utf8'), old);
      assert.deepEqual(fs.readdirSync(path.dirname(stateOf(s))).filter((f) => f.endsWith('.tmp')), []);
    } finally {
      await s.stop();
    }
  });
});
