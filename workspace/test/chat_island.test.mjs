// The chat page at the size the island gives it (and at the larger sizes of
// the sidebar and a browser), in headless Chromium with a fake of Pebblo's
// bridge, against the real server and a loopback fake Ollama.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { startServer, fakeServer, writePebbloSettings, sleep, PROJECT } from './support.mjs';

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

// The island's chat page: the island is 480 × 220 for the chat, its page
// area starts 10 px in and 42 px down and ends 10 px above the bottom; a
// tester measured about 540 × 170 on his screen. The mascot is drawn over
// the page's bottom-left corner, centred at (28, 190) of the island; its
// figure with the ears covers x 14–53, y 165–208 of the island in the
// island's own picture (expanded_prompt.png), here with a pixel to spare.
const SIZES = [
  { name: 'island', viewport: { width: 460, height: 168 }, query: 'native=1&embedded=1&view=chat', mascot: true },
  { name: 'island-measured', viewport: { width: 540, height: 170 }, query: 'native=1&embedded=1&view=chat', mascot: true },
  { name: 'sidebar', viewport: { width: 360, height: 435 }, query: 'native=1&embedded=1&view=chat&sidebar=1' },
  { name: 'large', viewport: { width: 460, height: 560 }, query: 'native=1&embedded=1&view=chat', mascot: true },
];
const MASCOT = { x: 14 - 10 - 1, y: 165 - 42 - 1, w: 53 - 14 + 3, h: 208 - 165 + 3 };

// A small JPEG in the form the bridge's capture answers, made in before().
let PICTURE = '';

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

const box = (page, selector) => page.evaluate((s) => {
  const el = document.querySelector(s);
  if (!el) return null;
  const r = el.getBoundingClientRect();
  return { x: r.x, y: r.y, w: r.width, h: r.height };
}, selector);

const overlaps = (a, b) => a.x < b.x + b.w - 0.5 && b.x < a.x + a.w - 0.5 && a.y < b.y + b.h - 0.5 && b.y < a.y + a.h - 0.5;

async function assertControlsLaidOut(page, size, selectors) {
  const vp = size.viewport;
  const boxes = [];
  for (const s of selectors) {
    const b = await box(page, s);
    assert.ok(b, `${size.name}: ${s} is shown`);
    assert.ok(b.w > 0 && b.h > 0, `${size.name}: ${s} has a size`);
    assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.w <= vp.width + 0.5 && b.y + b.h <= vp.height + 0.5,
      `${size.name}: ${s} is inside the view: ${JSON.stringify(b)}`);
    boxes.push({ s, ...b });
  }
  for (let i = 0; i < boxes.length; i++)
    for (let j = i + 1; j < boxes.length; j++)
      assert.ok(!overlaps(boxes[i], boxes[j]), `${size.name}: ${boxes[i].s} and ${boxes[j].s} overlap`);
}

// Where the field's text (its content box) lies.
const fieldText = (page) => page.evaluate(() => {
  const el = document.getElementById('chat-input');
  const r = el.getBoundingClientRect();
  const cs = getComputedStyle(el);
  const px = (v) => parseFloat(cs[v]) || 0;
  return {
    x: r.x + px('borderLeftWidth') + px('paddingLeft'),
    y: r.y + px('borderTopWidth') + px('paddingTop'),
    w: r.width - px('borderLeftWidth') - px('paddingLeft') - px('borderRightWidth') - px('paddingRight'),
    h: r.height - px('borderTopWidth') - px('paddingTop') - px('borderBottomWidth') - px('paddingBottom'),
  };
});

describe('the chat page at the island\'s size', { skip }, () => {
  let chromium;
  let browser;
  let server;
  let ollama;
  let release = null;
  const problems = [];

  before(async () => {
    ({ chromium } = await import('playwright-core'));
    fs.mkdirSync(ARTIFACTS, { recursive: true });
    // Streams three words, then holds the last piece until the test lets it go.
    ollama = await fakeServer(async (req, res) => {
      // The gate is this request's from its start: a test that sees the
      // words and lets go at once must not let go of an earlier one.
      const held = new Promise((r) => { release = r; });
      res.writeHead(200, { 'Content-Type': 'application/x-ndjson' });
      for (const piece of ['Hola,', ' soy', ' Ollama']) {
        res.write(JSON.stringify({ model: 'qwen-test', message: { role: 'assistant', content: piece }, done: false }) + '\n');
        await sleep(30);
      }
      await held;
      res.end(JSON.stringify({ model: 'qwen-test', message: { role: 'assistant', content: '.' }, done: true }) + '\n');
    });
    server = await startServer();
    browser = await chromium.launch({ executablePath, args: ['--disable-gpu'] });
    const painter = await browser.newPage();
    PICTURE = await painter.evaluate(() => {
      const canvas = document.createElement('canvas');
      canvas.width = 160;
      canvas.height = 90;
      const g = canvas.getContext('2d');
      g.fillStyle = '#3a6ea5';
      g.fillRect(0, 0, 160, 90);
      g.fillStyle = '#f0c040';
      g.fillRect(20, 20, 60, 40);
      return canvas.toDataURL('image/jpeg', 0.75);
    });
    await painter.close();
  });
  after(async () => {
    release?.();
    await browser?.close();
    await server?.stop();
    await ollama?.close();
    assert.deepEqual(problems, [], 'no page errors');
  });

  const settings = (values) => writePebbloSettings(path.join(server.home, '.config'), values);
  const anthropic = { chatProvider: 'anthropic', claudeModel: 'claude-sonnet-4-6' };
  const local = () => ({ chatProvider: 'ollama', ollamaServerURL: ollama.url, ollamaChatModel: 'qwen-test' });

  async function open(size, bridge = {}) {
    const context = await browser.newContext({ viewport: size.viewport, locale: SPANISH });
    const page = await context.newPage();
    page.on('pageerror', (e) => problems.push(`${size.name}: ${e.message}`));
    await page.addInitScript(fakeBridge, { workspaceRoute: { view: 'chat', sidebar: !!size.query.includes('sidebar=1'), revision: 0 }, ...bridge });
    await page.goto(`http://127.0.0.1:${server.port}/?${size.query}#token=${server.token}`);
    return page;
  }

  for (const size of SIZES) {
    test(`${size.name} ${size.viewport.width} × ${size.viewport.height}: the streaming reply and every control are in view, the field clear of the mascot`, async () => {
      settings(local());
      const page = await open(size);
      await page.locator('#chat-model').filter({ hasText: 'Ollama · qwen-test' }).waitFor();
      await page.click('#chat-input');
      await page.keyboard.type('hola');
      await page.keyboard.press('Enter');
      // While the provider still holds the end of its reply.
      const reply = page.locator('.msg.assistant').filter({ hasText: 'Hola, soy Ollama' });
      await reply.waitFor({ timeout: 10000 });
      await page.locator('#chat-stop').waitFor();
      const list = await box(page, '#messages');
      const words = await box(page, '.msg.assistant');
      assert.ok(list.h >= 24, `${size.name}: the messages area has room: ${JSON.stringify(list)}`);
      assert.ok(words.y >= list.y - 0.5 && words.y + words.h <= list.y + list.h + 0.5 && words.h > 0,
        `${size.name}: the reply is inside the messages area: ${JSON.stringify({ list, words })}`);
      assert.ok(list.y + list.h <= size.viewport.height, `${size.name}: the messages area is in view`);
      await page.screenshot({ path: path.join(ARTIFACTS, `chat-${size.name}-streaming.png`) });
      release();
      await page.locator('#chat-send').waitFor({ timeout: 10000 });
      await page.fill('#chat-input', 'Escribe a tu asistente');
      const controls = ['#chat-model', '#messages', '#chat-input', '#chat-send', '#chat-dictate', '#chat-capture', '#chat-new'];
      await assertControlsLaidOut(page, size, controls);
      if (size.mascot) {
        const text = await fieldText(page);
        assert.ok(!overlaps(text, MASCOT), `${size.name}: the field's text is clear of the mascot: ${JSON.stringify(text)}`);
        for (const s of ['#chat-send', '#chat-dictate', '#chat-capture', '#chat-new'])
          assert.ok(!overlaps(await box(page, s), MASCOT), `${size.name}: ${s} is clear of the mascot`);
      }
      await page.screenshot({ path: path.join(ARTIFACTS, `chat-${size.name}.png`) });
      await page.context().close();
    });
  }

  test('after switching to Ollama while the chat stays shown, the header names Ollama and its model', async () => {
    settings(anthropic);
    const page = await open(SIZES[0]);
    await page.locator('#chat-model').filter({ hasText: 'Anthropic · claude-sonnet-4-6' }).waitFor();
    // What "Chat with Ollama" does: the settings change, the island stays on the chat page.
    settings(local());
    await page.evaluate(() => window.dispatchEvent(new CustomEvent('fenwa-native', { detail: { event: 'navigate', view: 'chat', sidebar: false, revision: 1 } })));
    await page.locator('#chat-model').filter({ hasText: 'Ollama · qwen-test' }).waitFor({ timeout: 5000 });

    // And with no notice at all: the message itself brings the provider's name.
    settings(anthropic);
    await page.evaluate(() => window.dispatchEvent(new CustomEvent('fenwa-native', { detail: { event: 'navigate', view: 'chat', sidebar: false, revision: 2 } })));
    await page.locator('#chat-model').filter({ hasText: 'Anthropic · claude-sonnet-4-6' }).waitFor({ timeout: 5000 });
    settings(local());
    await page.click('#chat-input');
    await page.keyboard.type('hola');
    await page.keyboard.press('Enter');
    await page.locator('.msg.assistant').filter({ hasText: 'Hola, soy Ollama' }).waitFor({ timeout: 10000 });
    assert.equal(await page.locator('#chat-model').textContent(), 'Ollama · qwen-test');
    await page.screenshot({ path: path.join(ARTIFACTS, 'chat-island-switched-to-ollama.png') });
    release();
    await page.locator('#chat-send').waitFor({ timeout: 10000 });
    await page.context().close();
  });

  // The accounts and other pages shown in the island itself: nothing of
  // theirs under the mascot, scrolled to the top or to the bottom.
  for (const view of ['accounts', 'panorama', 'centro']) {
    test(`the ${view} page in the island keeps its texts and buttons clear of the mascot`, async () => {
      settings(anthropic);
      const size = { name: `island-${view}`, viewport: { width: 460, height: 168 }, query: `native=1&embedded=1&view=${view}` };
      const context = await browser.newContext({ viewport: size.viewport, locale: SPANISH });
      const page = await context.newPage();
      page.on('pageerror', (e) => problems.push(`${size.name}: ${e.message}`));
      await page.addInitScript(fakeBridge, { workspaceRoute: { view, sidebar: false, revision: 0 } });
      await page.goto(`http://127.0.0.1:${server.port}/?${size.query}#token=${server.token}`);
      await page.locator('main h1').first().waitFor();
      for (const end of ['top', 'bottom']) {
        await page.evaluate((e) => { const m = document.querySelector('main'); m.scrollTop = e === 'top' ? 0 : m.scrollHeight; }, end);
        const covered = await page.evaluate((m) => [...document.querySelectorAll('main button, main h1, main h2, main strong, main span, main p, main input')]
          .map((el) => ({ text: (el.textContent || el.placeholder || el.tagName).trim().slice(0, 30), r: el.getBoundingClientRect() }))
          .filter(({ r }) => r.width > 0 && r.height > 0 && r.x < m.x + m.w && r.x + r.width > m.x && r.y < m.y + m.h && r.y + r.height > m.y)
          .map(({ text }) => text), MASCOT);
        assert.deepEqual(covered, [], `${view}, scrolled to the ${end}: under the mascot`);
        await page.screenshot({ path: path.join(ARTIFACTS, `island-${view}-${end}.png`) });
      }
      await context.close();
    });
  }

  test('the capture button attaches a screen picture that goes to Ollama with the message', async () => {
    settings(local());
    const page = await open(SIZES[0], { capture: { images: [{ name: 'Pantalla 1', dataUrl: PICTURE }] } });
    await page.locator('#chat-model').filter({ hasText: 'Ollama · qwen-test' }).waitFor();
    await page.click('#chat-capture');
    await page.locator('#chat-attachments').filter({ hasText: 'Pantalla 1' }).waitFor();
    const asked = (await page.evaluate(() => window.__sent)).filter((m) => m.action === 'capture');
    assert.deepEqual(asked.map((m) => m.payload), [{ scope: 'screen' }]);
    await assertControlsLaidOut(page, SIZES[0], ['#chat-attachments', '#chat-input', '#chat-send', '#chat-capture', '#chat-new']);
    await page.screenshot({ path: path.join(ARTIFACTS, 'chat-island-attached.png') });
    await page.click('#chat-input');
    await page.keyboard.type('¿Qué ves?');
    await page.keyboard.press('Enter');
    await page.locator('.msg.assistant').filter({ hasText: 'Hola, soy Ollama' }).waitFor({ timeout: 10000 });
    const sent = ollama.seen.at(-1).json.messages.at(-1);
    assert.equal(sent.content, '¿Qué ves?');
    assert.deepEqual(sent.images, [PICTURE.slice('data:image/jpeg;base64,'.length)]);
    assert.equal(await page.locator('#chat-attachments').count(), 0, 'the picture went with the message');
    assert.equal(await page.locator('.msg-images img').count(), 1, 'the message shows its picture');
    release();
    await page.locator('#chat-send').waitFor({ timeout: 10000 });

    // A refused capture says why and attaches nothing.
    await page.evaluate(() => { window.__replies.capture = { error: 'Ya hay una captura en curso.' }; });
    await page.click('#chat-capture');
    await page.locator('#chat-status').filter({ hasText: 'Ya hay una captura en curso.' }).waitFor();
    assert.equal(await page.locator('#chat-attachments').count(), 0);
    await page.context().close();
  });
});
