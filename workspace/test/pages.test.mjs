// The pages in headless Chromium, with a fake of Pebblo's bridge injected
// before the page loads, against the real server and a fake chat provider.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { startServer, fakeServer, writePebbloSettings, sleep, tempDir, PROJECT } from './support.mjs';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', 'command -v "$0"', name]).toString().trim();
    } catch { /* next */ }
  }
  return null;
}

const executablePath = findChromium();
const skip = executablePath ? false : 'Chromium is not installed (apt install chromium); page tests skipped';
const ARTIFACTS = process.env.PEBBLO_ARTIFACTS || path.join(PROJECT, '..', 'build', 'artifacts', 'workspace');
// These tests read the page in Spanish, the language it is written in.
const SPANISH = 'es-ES';

// Installed before any page script: records requests, answers from `replies`.
function fakeBridge(replies) {
  window.__sent = [];
  window.__replies = replies;
  window.webkit = {
    messageHandlers: {
      fenwa: {
        postMessage(message) {
          window.__sent.push(JSON.parse(JSON.stringify(message)));
          const r = window.__replies[message.action];
          setTimeout(() => {
            const detail = r && typeof r.error === 'string' ? { id: message.id, error: r.error } : { id: message.id, result: r ?? {} };
            window.dispatchEvent(new CustomEvent('fenwa-native', { detail }));
          }, 5);
        },
      },
    },
  };
}

const notice = (page, detail) => page.evaluate((d) => window.dispatchEvent(new CustomEvent('fenwa-native', { detail: d })), detail);
const sent = (page) => page.evaluate(() => window.__sent);

// Nothing of the page's own elements lies outside the viewport or on top of another.
async function assertLaidOut(page, selectors) {
  const boxes = await page.evaluate((sels) => sels.map((s) => {
    const el = document.querySelector(s);
    if (!el) return { s, missing: true };
    const r = el.getBoundingClientRect();
    return { s, x: r.x, y: r.y, w: r.width, h: r.height };
  }), selectors);
  const vp = page.viewportSize();
  for (const b of boxes) {
    assert.ok(!b.missing, `${b.s} is shown`);
    assert.ok(b.w > 0 && b.h > 0, `${b.s} has a size`);
    assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.w <= vp.width + 0.5 && b.y + b.h <= vp.height + 0.5, `${b.s} is inside the view: ${JSON.stringify(b)}`);
  }
  for (let i = 0; i < boxes.length; i++)
    for (let j = i + 1; j < boxes.length; j++) {
      const a = boxes[i];
      const b = boxes[j];
      const overlap = a.x < b.x + b.w - 0.5 && b.x < a.x + a.w - 0.5 && a.y < b.y + b.h - 0.5 && b.y < a.y + a.h - 0.5;
      assert.ok(!overlap, `${a.s} and ${b.s} overlap`);
    }
}

describe('workspace pages in Chromium', { skip }, () => {
  let chromium;
  let browser;
  let server;
  let provider;
  const problems = [];

  before(async () => {
    ({ chromium } = await import('playwright-core'));
    fs.mkdirSync(ARTIFACTS, { recursive: true });
    provider = await fakeServer(async (req, res, record) => {
      const last = record.json.messages.at(-1).content;
      if (last === 'fallo') {
        res.writeHead(404, { 'Content-Type': 'application/json' });
        res.end('{"error":"model \\"llama-test\\" not found, try pulling it first"}');
        return;
      }
      if (last === 'error 500') {
        res.writeHead(500, { 'Content-Type': 'application/json' });
        res.end('{"error":"out of memory\\n\\tloading model"}');
        return;
      }
      if (last === 'corte') {
        res.writeHead(200, { 'Content-Type': 'application/x-ndjson' });
        res.write(JSON.stringify({ message: { role: 'assistant', content: 'Empiezo' }, done: false }) + '\n');
        await sleep(100);
        res.socket.destroy();
        return;
      }
      res.writeHead(200, { 'Content-Type': 'application/x-ndjson' });
      for (const piece of ['Hola', ' desde', ' <i>Ollama</i>', ` (${last})`]) {
        res.write(JSON.stringify({ message: { role: 'assistant', content: piece }, done: false }) + '\n');
        await sleep(250);
      }
      res.end(JSON.stringify({ message: { role: 'assistant', content: '' }, done: true }) + '\n');
    });
    server = await startServer();
    writePebbloSettings(path.join(server.home, '.config'), { chatProvider: 'ollama', ollamaServerURL: provider.url, ollamaChatModel: 'llama-test' });
    browser = await chromium.launch({ executablePath, args: ['--disable-gpu'] });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    await provider?.close();
    assert.deepEqual(problems, [], 'no page errors and no refused resources');
  });

  async function open(query, { bridge = {}, viewport = { width: 460, height: 560 } } = {}) {
    const context = await browser.newContext({ viewport, locale: SPANISH });
    const page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`${query}: ${e.message}`));
    page.on('console', (m) => {
      // The browser's own line for the chat's refused request, which the page shows as a sentence.
      if (m.type() === 'error' && !/status of 502 \(Bad Gateway\)/.test(m.text())) problems.push(`${query}: ${m.text()}`);
    });
    if (bridge) await page.addInitScript(fakeBridge, bridge);
    await page.goto(`http://127.0.0.1:${server.port}/?${query}#token=${server.token}`);
    return page;
  }

  test('the chat sends a message and shows the reply as it streams in', async () => {
    const page = await open('native=1&embedded=1&view=chat', { bridge: { workspaceRoute: { view: 'chat', sidebar: false, revision: 0 } } });
    // The token left the address bar but still opens the API.
    assert.equal(await page.evaluate(() => location.hash), '');
    assert.ok(!page.url().includes(server.token));
    assert.equal(await page.locator('#nav').isVisible(), false, 'the island shows one page, no tabs');
    await page.locator('#chat-model').filter({ hasText: 'Ollama · llama-test' }).waitFor();

    await page.click('#chat-input');
    await page.fill('#chat-input', '¿Qué tal?');
    await page.keyboard.press('Enter');
    const reply = page.locator('.msg.assistant');
    await page.locator('.msg.user').filter({ hasText: '¿Qué tal?' }).waitFor();
    // Part of the reply is on screen before the provider has finished.
    await reply.filter({ hasText: /^Hola( desde)?$/ }).waitFor({ timeout: 5000 });
    assert.equal(await page.locator('#chat-stop').count(), 1);
    await page.screenshot({ path: path.join(ARTIFACTS, 'chat-streaming.png') });
    await reply.filter({ hasText: 'Hola desde <i>Ollama</i> (¿Qué tal?)' }).waitFor({ timeout: 5000 });
    await page.locator('#chat-send').waitFor();
    assert.equal(await reply.locator('i').count(), 0, 'the reply is text, not HTML');
    await assertLaidOut(page, ['#chat-model', '.msg.user', '.msg.assistant', '#chat-input', '#chat-send', '#chat-dictate']);
    await page.screenshot({ path: path.join(ARTIFACTS, 'chat.png') });

    const actions = (await sent(page)).map((m) => [m.action, m.payload.state]);
    assert.ok(actions.some(([a]) => a === 'focusInput'), 'the text field asked for focus');
    const activity = actions.filter(([a]) => a === 'workspaceActivity').map(([, s]) => s);
    assert.deepEqual(activity, ['thinking', 'finished']);
    for (const m of await sent(page)) {
      assert.match(m.id, /^[0-9a-f-]{36}$/);
      assert.equal(typeof m.payload, 'object');
    }
    // The provider got the whole conversation.
    assert.deepEqual(provider.seen.at(-1).json.messages, [{ role: 'user', content: '¿Qué tal?' }]);
    await page.context().close();
  });

  test('a failed reply shows the provider\'s reason and tells the island', async () => {
    const page = await open('native=1&embedded=1&view=chat');
    await page.click('#chat-input');
    await page.fill('#chat-input', 'fallo');
    await page.keyboard.press('Enter');
    const reason = 'Ollama no tiene el modelo «llama-test» (404): model "llama-test" not found, try pulling it first.';
    await page.locator('.msg.assistant.failed').filter({ hasText: reason }).waitFor({ timeout: 5000 });
    await page.locator('#chat-status').filter({ hasText: reason }).waitFor();
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'chat-input', 'the field keeps the focus');
    const activity = (await sent(page)).filter((m) => m.action === 'workspaceActivity').map((m) => m.payload);
    assert.deepEqual(activity, [{ state: 'thinking' }, { state: 'error', message: reason }]);
    // The failed turn is not sent again with the next message.
    await page.fill('#chat-input', 'otra vez');
    await page.keyboard.press('Enter');
    await page.locator('.msg.assistant').filter({ hasText: '(otra vez)' }).waitFor({ timeout: 5000 });
    assert.deepEqual(provider.seen.at(-1).json.messages.map((m) => m.role), ['user', 'user']);
    await page.locator('#chat-send').waitFor();
    await page.screenshot({ path: path.join(ARTIFACTS, 'chat-error.png') });
    await page.context().close();
  });

  test('the island hears each failure\'s reason as one line of text; a stop is no failure', async () => {
    const page = await open('native=1&embedded=1&view=chat');
    const cases = [
      ['error 500', 'Ollama respondió 500: out of memory loading model.'],
      ['corte', 'Se cortó la respuesta de Ollama.'],
    ];
    for (const [text, reason] of cases) {
      await page.evaluate(() => { window.__sent.length = 0; });
      await page.fill('#chat-input', text);
      await page.keyboard.press('Enter');
      await page.locator('#chat-status').filter({ hasText: reason }).waitFor({ timeout: 5000 });
      await page.locator('#chat-send').waitFor();
      const activity = (await sent(page)).filter((m) => m.action === 'workspaceActivity').map((m) => m.payload);
      assert.deepEqual(activity, [{ state: 'thinking' }, { state: 'error', message: reason }], text);
    }
    // Stopped by the user: no reason goes to the island.
    await page.evaluate(() => { window.__sent.length = 0; });
    await page.fill('#chat-input', 'para');
    await page.keyboard.press('Enter');
    await page.locator('#chat-stop').click();
    await page.locator('#chat-status').filter({ hasText: 'Detenido.' }).waitFor({ timeout: 5000 });
    const activity = (await sent(page)).filter((m) => m.action === 'workspaceActivity').map((m) => m.payload);
    assert.deepEqual(activity, [{ state: 'thinking' }, { state: 'idle' }]);
    await page.context().close();
  });

  test('notices: navigate to the tasks in the sidebar, a quick task, the server stopping', async () => {
    const page = await open('native=1&embedded=1&view=chat', {
      bridge: { quickTask: { pending: true }, workspaceContext: { text: 'Ventana: informe.pdf' } },
      viewport: { width: 360, height: 600 },
    });
    await page.locator('#chat-input').waitFor();
    // The staged context of the island fills the chat's field.
    await page.waitForFunction(() => document.getElementById('chat-input').value === 'Ventana: informe.pdf');

    await notice(page, { event: 'navigate', view: 'tasks', sidebar: true, revision: 1 });
    await page.locator('#task-form').waitFor();
    assert.equal(await page.evaluate(() => document.body.classList.contains('sidebar')), true);
    // An older navigation arriving late changes nothing.
    await notice(page, { event: 'navigate', view: 'chat', sidebar: false, revision: 0 });
    assert.equal(await page.locator('#task-form').count(), 1);

    await notice(page, { event: 'quickTaskAvailable' });
    await page.waitForFunction(() => document.activeElement?.id === 'task-title');
    await page.fill('#task-title', 'Revisar el informe');
    await page.fill('input[name="dueDate"]', '2027-01-04');
    await page.selectOption('select[name="priority"]', 'high');
    await page.click('#task-form button[type="submit"]');
    await page.locator('.task .title').filter({ hasText: 'Revisar el informe' }).waitFor();
    const file = JSON.parse(fs.readFileSync(path.join(server.home, '.local/share/Fenwa/state.json'), 'utf8'));
    assert.deepEqual(file.tasks.map((t) => [t.title, t.dueDate, t.priority]), [['Revisar el informe', '2027-01-04', 'high']]);
    await assertLaidOut(page, ['#task-title', 'input[name="dueDate"]', '#task-form button[type="submit"]', '.task']);
    await page.screenshot({ path: path.join(ARTIFACTS, 'tasks-sidebar.png') });

    await notice(page, { event: 'taskSize', width: 420, height: 380 });
    await page.locator('#task-size-label').filter({ hasText: '420 × 380' }).waitFor();

    await notice(page, { event: 'navigate', view: 'chat', sidebar: false, revision: 2 });
    await notice(page, { event: 'serverError', error: 'El servicio local se ha detenido. Cierra y vuelve a abrir Pebblo.' });
    await page.locator('#banner').filter({ hasText: 'El servicio local se ha detenido.' }).waitFor();
    assert.equal(await page.locator('#chat-send').isDisabled(), true);
    // The server answers the page's next try after all: the notice goes and Enviar comes back.
    await page.locator('#chat-send:enabled').waitFor({ timeout: 30000 });
    await page.locator('#banner').waitFor({ state: 'hidden' });
    await page.context().close();
  });

  test('dictation fills the chat field, keeping what was typed', async () => {
    const page = await open('native=1&embedded=1&view=chat', { bridge: { dictate: { listening: true } } });
    await page.fill('#chat-input', 'Nota:');
    await page.click('#chat-dictate');
    await page.locator('#chat-status').filter({ hasText: 'Escuchando…' }).waitFor();
    await notice(page, { event: 'dictation', text: 'hola', final: false });
    await notice(page, { event: 'dictation', text: 'hola mundo', final: true });
    assert.equal(await page.inputValue('#chat-input'), 'Nota: hola mundo');
    assert.equal(await page.locator('#chat-dictate').innerText(), 'Dictar');
    const dictates = (await sent(page)).filter((m) => m.action === 'dictate').map((m) => m.payload);
    assert.deepEqual(dictates, [{ start: true }]);
    await page.context().close();
  });

  test('accounts: connector status from Pebblo, and its refusals shown', async () => {
    const page = await open('native=1&embedded=1&view=accounts', {
      bridge: {
        connectorStatus: { github: { available: true, authenticated: false, message: 'Falta iniciar sesión en GitHub.' }, google: { configured: false, accounts: [] }, notion: { connected: false } },
        connectorLogin: { error: 'No se pudo abrir el inicio de sesión de Google.' },
        login: { opened: true },
      },
    });
    await page.locator('#connector-github').filter({ hasText: 'Falta iniciar sesión en GitHub.' }).waitFor();
    await page.locator('#connector-google button').click();
    await page.locator('#accounts-message').filter({ hasText: 'No se pudo abrir el inicio de sesión de Google.' }).waitFor();
    await page.click('#login-claude');
    await page.locator('#accounts-message').filter({ hasText: 'terminal' }).waitFor();
    const calls = (await sent(page)).filter((m) => m.action !== 'workspaceRoute').map((m) => [m.action, m.payload.provider]);
    assert.deepEqual(calls.filter(([a]) => a === 'connectorLogin' || a === 'login'), [['connectorLogin', 'google'], ['login', 'claude']]);
    await assertLaidOut(page, ['#login-claude', '#login-codex', '#connector-github', '#connector-google', '#connector-notion']);
    await page.screenshot({ path: path.join(ARTIFACTS, 'accounts.png') });
    await page.context().close();
  });

  test('the big pages: centro starts a session, panorama shows the plan', async () => {
    const bridge = {
      chooseProject: { path: '/home/ana/proyecto', name: 'proyecto', cancelled: false },
      openClaudeSession: { opened: true, sent: false },
      planUsage: { available: true, updatedAt: 1798000000, fiveHour: { usedPct: 42, resetsAt: 1798003600 }, sevenDay: { usedPct: 10, resetsAt: 1798500000 } },
    };
    const viewport = { width: 900, height: 640 };
    const centro = await open('native=1&embedded=1&view=centro', { bridge, viewport });
    await centro.click('#choose-project');
    await centro.locator('#project-name').filter({ hasText: 'proyecto — /home/ana/proyecto' }).waitFor();
    await centro.fill('#centro-prompt', 'Arregla los tests');
    await centro.getByRole('button', { name: 'Abrir en Claude Code' }).click();
    await centro.locator('#centro-message').filter({ hasText: 'Abierto.' }).waitFor();
    const session = (await sent(centro)).find((m) => m.action === 'openClaudeSession');
    assert.deepEqual(session.payload, { path: '/home/ana/proyecto', prompt: 'Arregla los tests' });
    await centro.screenshot({ path: path.join(ARTIFACTS, 'centro.png') });
    await centro.context().close();

    const panorama = await open('native=1&embedded=1&view=panorama', { bridge, viewport });
    await panorama.locator('#panorama-usage').filter({ hasText: '42 %' }).waitFor();
    await panorama.locator('#panorama-tasks').filter({ hasText: '1 pendiente,' }).waitFor();
    await assertLaidOut(panorama, ['#panorama-tasks', '#panorama-usage', '#panorama-connectors']);
    await panorama.screenshot({ path: path.join(ARTIFACTS, 'panorama.png') });
    await panorama.context().close();
  });

  test('the chat Pebblo keeps ready makes no date or number formatter until a page shows one', async () => {
    const bridge = {
      workspaceRoute: { view: 'chat', sidebar: false, revision: 0 },
      planUsage: { available: true, updatedAt: 1798000000, fiveHour: { usedPct: 42, resetsAt: 1798003600 }, sevenDay: { usedPct: 10, resetsAt: 1798500000 } },
    };
    const context = await browser.newContext({ viewport: { width: 900, height: 640 }, locale: SPANISH });
    const page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`formatters: ${e.message}`));
    await page.addInitScript(fakeBridge, bridge);
    // Counts what the page makes: each formatter holds ICU's data in memory.
    await page.addInitScript(() => {
      window.__made = {};
      for (const name of ['DateTimeFormat', 'NumberFormat', 'PluralRules']) {
        const Real = Intl[name];
        window.__made[name] = 0;
        Intl[name] = function (...args) {
          window.__made[name]++;
          return new Real(...args);
        };
      }
    });
    // As Pebblo loads it after its start.
    await page.goto(`http://127.0.0.1:${server.port}/?native=1&embedded=1&view=chat&lang=es#token=${server.token}`);
    await page.locator('#chat-model').filter({ hasText: 'Ollama · llama-test' }).waitFor();
    await page.locator('#chat-input').waitFor();
    assert.deepEqual(await page.evaluate(() => window.__made), { DateTimeFormat: 0, NumberFormat: 0, PluralRules: 0 });

    await notice(page, { event: 'navigate', view: 'panorama', sidebar: false, revision: 1 });
    await page.locator('#panorama-usage').filter({ hasText: '42 %' }).waitFor();
    const made = await page.evaluate(() => window.__made);
    assert.ok(made.NumberFormat >= 1 && made.DateTimeFormat >= 1 && made.PluralRules >= 1, JSON.stringify(made));
    await context.close();
  });

  test('in a plain browser, without Pebblo, the chat still works', async () => {
    const page = await open('', { bridge: null });
    await page.locator('#nav').waitFor({ state: 'visible' });
    await page.click('#nav button[data-view="chat"]');
    await page.fill('#chat-input', 'sin puente');
    await page.click('#chat-send');
    await page.locator('.msg.assistant').filter({ hasText: 'Hola desde <i>Ollama</i> (sin puente)' }).waitFor({ timeout: 5000 });
    assert.equal(await page.locator('#chat-dictate').count(), 0);
    await page.screenshot({ path: path.join(ARTIFACTS, 'browser-chat.png') });
    await page.context().close();
  });
});

// The tasks page at the sizes it is shown in: the island's page area and the
// sidebar's default tasks panel (360 × 480 less its 45-point header).
const TASK_SIZES = [
  { name: 'island', viewport: { width: 540, height: 170 }, query: 'native=1&embedded=1&view=tasks' },
  { name: 'sidebar', viewport: { width: 360, height: 435 }, query: 'native=1&embedded=1&view=tasks&sidebar=1' },
];

const ADD = '#task-form button[type="submit"]';

const boxOf = (page, selector) => page.evaluate((s) => {
  const el = document.querySelector(s);
  if (!el) return null;
  const r = el.getBoundingClientRect();
  return { x: r.x, y: r.y, w: r.width, h: r.height };
}, selector);

function assertApart(a, b, what) {
  assert.ok(a && b && a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0, `${what}: both shown`);
  const overlap = a.x < b.x + b.w - 0.5 && b.x < a.x + a.w - 0.5 && a.y < b.y + b.h - 0.5 && b.y < a.y + a.h - 0.5;
  assert.ok(!overlap, `${what} overlap: ${JSON.stringify([a, b])}`);
}

describe('the tasks page when its list cannot be read', { skip }, () => {
  let chromium;
  let browser;
  const problems = [];
  const stateOf = (s) => path.join(s.home, '.local', 'share', 'Fenwa', 'state.json');
  const writeState = (s, text) => {
    fs.mkdirSync(path.dirname(stateOf(s)), { recursive: true });
    fs.writeFileSync(stateOf(s), text);
  };
  const tasksJson = (...titles) => JSON.stringify({ tasks: titles.map((title, i) => ({ id: `t${i}`, title, status: 'pending', priority: 'medium' })) });

  before(async () => {
    ({ chromium } = await import('playwright-core'));
    fs.mkdirSync(ARTIFACTS, { recursive: true });
    browser = await chromium.launch({ executablePath, args: ['--disable-gpu'] });
  });
  after(async () => {
    await browser?.close();
    assert.deepEqual(problems, [], 'no page errors');
  });

  async function open(server, size) {
    const context = await browser.newContext({ viewport: size.viewport, locale: SPANISH });
    const page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`${size.name}: ${e.message}`));
    await page.addInitScript(fakeBridge, {});
    await page.goto(`http://127.0.0.1:${server.port}/?${size.query}#token=${server.token}`);
    return page;
  }

  const formValues = (page) => page.evaluate(() => ['task-title', 'dueDate', 'dueTime', 'priority'].map((n) =>
    (document.getElementById(n) || document.querySelector(`#task-form [name="${n}"]`)).value));

  for (const size of TASK_SIZES) {
    test(`${size.name}: a failed add keeps what was typed; the mended file clears the error and shows its list`, async () => {
      const s = await startServer();
      try {
        writeState(s, tasksJson('Vieja'));
        const page = await open(s, size);
        await page.locator('.task .title').filter({ hasText: 'Vieja' }).waitFor();

        writeState(s, '{"tasks": [');
        await page.fill('#task-title', 'Llamar a Ana');
        await page.fill('input[name="dueDate"]', '2027-01-04');
        await page.fill('input[name="dueTime"]', '09:30');
        await page.selectOption('select[name="priority"]', 'high');
        await page.click(ADD);
        await page.locator('#task-error').filter({ hasText: 'está dañado' }).waitFor();
        assert.deepEqual(await formValues(page), ['Llamar a Ana', '2027-01-04', '09:30', 'high']);
        assert.equal(await page.locator('#task-retry').isVisible(), true);
        assertApart(await boxOf(page, '#task-error'), await boxOf(page, '#task-form'), 'the sentence and the form');
        assertApart(await boxOf(page, '#task-error'), await boxOf(page, '.task'), 'the sentence and the first task');
        await page.screenshot({ path: path.join(ARTIFACTS, `tasks-damaged-${size.name}.png`) });
        assert.equal(fs.readFileSync(stateOf(s), 'utf8'), '{"tasks": [');

        // Mended by hand: the page comes back to it by itself.
        writeState(s, tasksJson('Del archivo arreglado'));
        await page.locator('.task .title').filter({ hasText: 'Del archivo arreglado' }).waitFor({ timeout: 30000 });
        await page.locator('#task-error').waitFor({ state: 'hidden' });
        assert.deepEqual(await page.locator('.task .title').allInnerTexts(), ['Del archivo arreglado']);
        assert.deepEqual(await formValues(page), ['Llamar a Ana', '2027-01-04', '09:30', 'high']);
        await page.screenshot({ path: path.join(ARTIFACTS, `tasks-mended-${size.name}.png`) });

        // The kept task goes in now, and the form is empty again.
        await page.click(ADD);
        await page.locator('.task .title').filter({ hasText: 'Llamar a Ana' }).waitFor();
        assert.deepEqual(await formValues(page), ['', '', '', 'medium']);
        const file = JSON.parse(fs.readFileSync(stateOf(s), 'utf8'));
        assert.deepEqual(file.tasks.map((t) => [t.title, t.dueDate, t.dueTime, t.priority]),
          [['Del archivo arreglado', undefined, undefined, 'medium'], ['Llamar a Ana', '2027-01-04', '09:30', 'high']]);
        await page.context().close();
      } finally {
        await s.stop();
      }
    });

    test(`${size.name}: with the server stopped the sentence has its own room and Añadir waits for the server`, async () => {
      let s = await startServer();
      const { port, token } = s;
      const data = tempDir('fenwa-data-');
      try {
        writeState(s, tasksJson('Primera tarea', 'Segunda tarea'));
        const page = await open(s, size);
        await page.locator('.task .title').filter({ hasText: 'Primera tarea' }).waitFor();
        await s.stop();

        await page.fill('#task-title', 'Sin servidor');
        await page.click(ADD);
        await page.locator('#task-error').filter({ hasText: 'No se puede hablar con el servicio local' }).waitFor();
        assert.equal(await page.locator(ADD).isDisabled(), true);
        assert.equal(await page.inputValue('#task-title'), 'Sin servidor');
        assertApart(await boxOf(page, '#task-error'), await boxOf(page, '.task'), 'the sentence and the first task');
        assertApart(await boxOf(page, '#task-error'), await boxOf(page, '#task-form'), 'the sentence and the form');
        const sentence = await boxOf(page, '#task-error');
        assert.ok(sentence.y + sentence.h <= size.viewport.height, 'the sentence is in view');
        await page.screenshot({ path: path.join(ARTIFACTS, `tasks-server-down-${size.name}.png`) });
        // Pressed again while it is disabled, nothing is sent and nothing is lost.
        await page.locator('#task-title').press('Enter');
        assert.equal(await page.inputValue('#task-title'), 'Sin servidor');

        // The server is back on its port: the page finds it again by itself.
        fs.mkdirSync(path.join(data, 'Fenwa'));
        fs.writeFileSync(path.join(data, 'Fenwa', 'state.json'), tasksJson('Tras volver'));
        s = await startServer({ port: String(port), token, env: { XDG_DATA_HOME: data } });
        await page.locator(`${ADD}:enabled`).waitFor({ timeout: 30000 });
        await page.locator('.task .title').filter({ hasText: 'Tras volver' }).waitFor();
        await page.locator('#task-error').waitFor({ state: 'hidden' });
        assert.equal(await page.inputValue('#task-title'), 'Sin servidor');
        await page.context().close();
      } finally {
        await s.stop();
        fs.rmSync(data, { recursive: true, force: true });
      }
    });
  }
});
