// The page as the standalone dock shows it, in headless Chromium at the
// panel's real sizes, with a fake of Pebblo's bridge that records what the
// page asks for.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { startServer, PROJECT } from './support.mjs';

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

// Installed before any page script: records requests, answers from `replies`;
// a "dock" request is followed by Pebblo's notice of the new edge.
function fakeBridge(replies) {
  window.__sent = [];
  const answer = (detail) => setTimeout(() => window.dispatchEvent(new CustomEvent('fenwa-native', { detail })), 5);
  window.webkit = {
    messageHandlers: {
      fenwa: {
        postMessage(message) {
          window.__sent.push(JSON.parse(JSON.stringify(message)));
          const r = replies[message.action];
          answer(r && typeof r.error === 'string' ? { id: message.id, error: r.error } : { id: message.id, result: r ?? {} });
          if (message.action === 'dock') answer({ event: 'dock', edge: message.payload.edge });
        },
      },
    },
  };
}

const notice = (page, detail) => page.evaluate((d) => window.dispatchEvent(new CustomEvent('fenwa-native', { detail: d })), detail);
const sentOf = (page, action) => page.evaluate((a) => window.__sent.filter((m) => m.action === a).map((m) => m.payload), action);

// Each control: shown whole inside the panel, named for a screen reader, its
// icon inside it and its label not cut; no two of them overlap.
async function assertControls(page, selector, count) {
  const boxes = await page.evaluate((sel) => [...document.querySelectorAll(sel)].map((el) => {
    const r = el.getBoundingClientRect();
    const label = el.querySelector('span');
    const svg = el.querySelector('svg');
    const s = svg ? svg.getBoundingClientRect() : null;
    return {
      what: el.id || el.dataset.view || el.dataset.edgeChoice || el.getAttribute('aria-label'),
      name: (el.getAttribute('aria-label') || el.textContent).trim(),
      visible: el.checkVisibility(),
      x: r.x, y: r.y, w: r.width, h: r.height,
      labelCut: label ? label.scrollWidth > label.clientWidth || label.getBoundingClientRect().right > r.right || label.getBoundingClientRect().left < r.left : false,
      icon: s ? { x: s.x, y: s.y, w: s.width, h: s.height } : null,
    };
  }), selector);
  assert.equal(boxes.length, count, `${count} controls for ${selector}`);
  const vp = page.viewportSize();
  for (const b of boxes) {
    assert.ok(b.visible && b.w >= 16 && b.h >= 16, `${b.what} is shown: ${JSON.stringify(b)}`);
    assert.ok(b.name.length > 0, `${b.what} is labelled`);
    assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.w <= vp.width + 0.5 && b.y + b.h <= vp.height + 0.5, `${b.what} is inside the panel: ${JSON.stringify(b)}`);
    assert.ok(!b.labelCut, `${b.what}'s label is whole`);
    assert.ok(b.icon && b.icon.w > 0 && b.icon.x >= b.x && b.icon.y >= b.y && b.icon.x + b.icon.w <= b.x + b.w + 0.5 && b.icon.y + b.icon.h <= b.y + b.h + 0.5,
      `${b.what} shows its icon inside it: ${JSON.stringify(b)}`);
  }
  for (let i = 0; i < boxes.length; i++)
    for (let j = i + 1; j < boxes.length; j++) {
      const a = boxes[i];
      const b = boxes[j];
      const overlap = a.x < b.x + b.w - 0.5 && b.x < a.x + a.w - 0.5 && a.y < b.y + b.h - 0.5 && b.y < a.y + a.h - 0.5;
      assert.ok(!overlap, `${a.what} and ${b.what} overlap`);
    }
}

// Neither the page nor its main area scrolls; `vertical` false lets a long
// page scroll down inside its main area only.
async function assertNoScrollBars(page, { vertical = true } = {}) {
  const m = await page.evaluate(() => [document.documentElement, document.body, document.querySelector('main')].map((el) => ({
    tag: el.tagName, sw: el.scrollWidth, cw: el.clientWidth, sh: el.scrollHeight, ch: el.clientHeight,
  })));
  for (const e of m) {
    assert.ok(e.sw <= e.cw, `${e.tag} has no sideways scroll bar: ${JSON.stringify(e)}`);
    if (vertical || e.tag !== 'MAIN') assert.ok(e.sh <= e.ch, `${e.tag} has no upright scroll bar: ${JSON.stringify(e)}`);
  }
}

const STRIP = '#dock-strip button';
const STRIP_SIZES = [
  { name: 'side', edge: 'right', viewport: { width: 120, height: 480 } },
  { name: 'flat', edge: 'top', viewport: { width: 480, height: 120 } },
];

describe('the standalone dock in Chromium', { skip }, () => {
  let chromium;
  let browser;
  let server;
  const problems = [];

  before(async () => {
    ({ chromium } = await import('playwright-core'));
    fs.mkdirSync(ARTIFACTS, { recursive: true });
    server = await startServer();
    browser = await chromium.launch({ executablePath, args: ['--disable-gpu'] });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    assert.deepEqual(problems, [], 'no page errors');
  });

  async function open(query, viewport, { replies = {}, edge = 'right' } = {}) {
    const context = await browser.newContext({ viewport, locale: SPANISH });
    const page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`${query}: ${e.message}`));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`${query}: ${m.text()}`); });
    await page.addInitScript(fakeBridge, replies);
    await page.goto(`http://127.0.0.1:${server.port}/?${query}#token=${server.token}`);
    // What Pebblo tells the page after each load.
    await notice(page, { event: 'dock', edge });
    return page;
  }

  for (const size of STRIP_SIZES) {
    test(`the ${size.name} strip shows every control whole, without scroll bars`, async () => {
      const page = await open('native=1', size.viewport, { edge: size.edge });
      await page.locator('#dock-strip').waitFor();
      assert.equal(await page.locator('#nav').isVisible(), false, 'no tab row in the strip');
      // The handle, five pages, expand, four edges, restart and quit.
      await assertControls(page, STRIP, 13);
      await assertNoScrollBars(page);
      assert.equal(await page.locator(`[data-edge-choice="${size.edge}"]`).getAttribute('aria-pressed'), 'true', 'the current edge is marked');
      await page.screenshot({ path: path.join(ARTIFACTS, `dock-strip-${size.name}.png`) });
      await page.context().close();
    });
  }

  test('the strip asks Pebblo to drag, widen and move the panel as it is used', async () => {
    const page = await open('native=1', STRIP_SIZES[0].viewport);
    const handle = await page.locator('#dock-handle').boundingBox();
    await page.mouse.move(handle.x + handle.width / 2, handle.y + handle.height / 2);
    await page.mouse.down();
    await page.waitForFunction(() => window.__sent.some((m) => m.action === 'drag'));
    await page.mouse.up();
    assert.equal((await sentOf(page, 'drag')).length, 1, 'one drag for one press');

    await page.getByRole('button', { name: 'Colocar arriba' }).click();
    await page.waitForFunction(() => document.querySelector('[data-edge-choice="top"]')?.getAttribute('aria-pressed') === 'true');
    assert.deepEqual(await sentOf(page, 'dock'), [{ edge: 'top' }]);
    assert.equal(await page.locator('[data-edge-choice="right"]').getAttribute('aria-pressed'), 'false');

    await page.locator('#dock-expand').click();
    await page.locator('#dock-bar').waitFor();
    assert.deepEqual(await sentOf(page, 'resize'), [{ expanded: true, view: 'tasks' }]);
    assert.equal(await page.evaluate(() => document.body.dataset.view), 'tasks');

    await page.locator('#dock-collapse').click();
    await page.locator('#dock-strip').waitFor();
    await page.locator('#dock-strip [data-view="chat"]').click();
    await page.locator('#chat-input').waitFor();
    assert.deepEqual(await sentOf(page, 'resize'), [
      { expanded: true, view: 'tasks' }, { expanded: false, view: 'home' }, { expanded: true, view: 'chat' },
    ]);
    await page.context().close();
  });

  // The widened panel: the tasks page at the default task size and any other
  // page at 480 × 160.
  for (const [view, viewport] of [['tasks', { width: 360, height: 320 }], ['chat', { width: 480, height: 160 }]]) {
    test(`the widened ${view} page keeps the dock's bar whole and does not scroll sideways`, async () => {
      const page = await open('native=1', { width: 120, height: 480 });
      await page.locator(`#dock-strip [data-view="${view}"]`).click();
      // Pebblo widens the panel on the "resize" request.
      await page.setViewportSize(viewport);
      await page.locator('#dock-bar').waitFor();
      assert.equal(await page.locator('#nav').isVisible(), false);
      await assertControls(page, '#dock-bar button', 7);
      assert.equal(await page.locator(`#dock-bar [data-view="${view}"]`).getAttribute('aria-current'), 'page');
      await assertNoScrollBars(page, { vertical: false });
      await page.screenshot({ path: path.join(ARTIFACTS, `dock-expanded-${view}.png`) });
      await page.context().close();
    });
  }

  test('a dictation the microphone switch refuses offers the privacy settings', async () => {
    const refused = 'Activa el micrófono para Pebblo en los ajustes de privacidad.';
    const page = await open('native=1&view=chat', { width: 480, height: 360 }, { replies: { dictate: { error: refused } } });
    await page.locator('#chat-dictate').click();
    await page.locator('#chat-status').filter({ hasText: refused }).waitFor();
    const privacy = page.getByRole('button', { name: 'Abrir ajustes de privacidad' });
    await privacy.click();
    await page.waitForFunction(() => window.__sent.some((m) => m.action === 'permissions'));
    assert.deepEqual(await sentOf(page, 'permissions'), [{ kind: 'microphone' }]);
    await page.screenshot({ path: path.join(ARTIFACTS, 'dock-chat-privacy.png') });
    await page.context().close();
  });

  test('a dictation that fails for another reason offers no privacy settings', async () => {
    const page = await open('native=1&view=chat', { width: 480, height: 360 }, { replies: { dictate: { error: 'No hay un micrófono disponible.' } } });
    await page.locator('#chat-dictate').click();
    await page.locator('#chat-status').filter({ hasText: 'No hay un micrófono disponible.' }).waitFor();
    assert.equal(await page.locator('#chat-privacy').count(), 0);
    await page.context().close();
  });
});
