// Every page in every language the pages have a table for, and in a browser
// language they have none for (English), in headless Chromium at the sizes
// Pebblo shows them: no text left in another language, no glyph drawn as a
// box, nothing cut off or on top of another control, Arabic right to left.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { startServer, fakeServer, writePebbloSettings, PROJECT } from './support.mjs';
import { LANGUAGES } from '../dist/i18n.js';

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
const ARTIFACTS = path.join(process.env.PEBBLO_ARTIFACTS || path.join(PROJECT, '..', 'build', 'artifacts', 'workspace'), 'languages');
const table = (lang) => JSON.parse(fs.readFileSync(path.join(PROJECT, 'dist', 'i18n', `${lang}.json`), 'utf8'));
const TABLES = Object.fromEntries(LANGUAGES.map((l) => [l, table(l)]));

// The browser's language, and the table the page must then show.
const CASES = [
  ...LANGUAGES.map((lang) => ({ name: lang, locale: { 'zh-CN': 'zh-CN', 'pt-BR': 'pt-BR', ar: 'ar-EG', hi: 'hi-IN', bn: 'bn-BD' }[lang] || lang, lang })),
  { name: 'de (no table)', locale: 'de-DE', lang: 'en' },
];

// What the fixtures give the pages, and names, which no language translates.
const TODAY = new Date().toISOString().slice(0, 10);
const TASKS = [
  { id: 'a', title: 'Release 2.4 🚀', status: 'pending', priority: 'high', dueDate: TODAY, dueTime: '09:30' },
  { id: 'b', title: 'Refactor #42', status: 'done', priority: 'low', dueDate: '2027-03-05' },
];
const VERBATIM = ['Pebblo', 'Claude', 'Claude Code', 'Codex', 'GitHub', 'Google', 'Notion', 'Ollama', 'qwen', 'test', 'codex', 'threads',
  'Release', 'Refactor', 'demo', 'home', 'ana'];

function fakeBridge(replies) {
  window.__sent = [];
  window.webkit = {
    messageHandlers: {
      fenwa: {
        postMessage(message) {
          window.__sent.push(message);
          const r = replies[message.action];
          setTimeout(() => window.dispatchEvent(new CustomEvent('fenwa-native', { detail: { id: message.id, result: r ?? {} } })), 5);
        },
      },
    },
  };
}

const BRIDGE = {
  connectorStatus: { github: { available: true, authenticated: true }, google: { configured: true, accounts: [{}, {}, {}] }, notion: { connected: false } },
  planUsage: { available: true, fiveHour: { usedPct: 42, resetsAt: 1798003600 }, sevenDay: { usedPct: 10, resetsAt: 1798500000 } },
  status: { taskSize: { width: 400, height: 320 } },
};

// Each page: where and at what size it is shown, which text says its table
// is in, and the controls that must be whole, in view and apart.
const PAGES = [
  { name: 'chat-island', query: 'native=1&embedded=1&view=chat', viewport: { width: 460, height: 168 }, ready: ['#chat-send', 'Enviar'],
    apart: ['#chat-model', '#messages', '#chat-input', '#chat-send', '#chat-dictate', '#chat-capture', '#chat-new'] },
  { name: 'chat', query: 'native=1&embedded=1&view=chat&sidebar=1', viewport: { width: 360, height: 435 }, ready: ['#chat-send', 'Enviar'],
    apart: ['#chat-model', '#messages', '#chat-input', '#chat-send', '#chat-dictate', '#chat-capture', '#chat-new'] },
  { name: 'tasks', query: 'native=1&embedded=1&view=tasks&sidebar=1', viewport: { width: 360, height: 435 }, ready: ['main h1', 'Tareas'],
    apart: ['#task-title', 'input[name="dueDate"]', 'input[name="dueTime"]', 'select[name="priority"]', '#task-add', '.task .title'] },
  { name: 'accounts', query: 'native=1&embedded=1&view=accounts', viewport: { width: 460, height: 560 }, ready: ['main h1', 'Cuentas'],
    apart: ['#login-claude', '#login-codex', '#connector-github', '#connector-google', '#connector-notion'] },
  { name: 'centro', query: 'native=1&embedded=1&view=centro', viewport: { width: 900, height: 640 }, ready: ['main h1', 'Centro'],
    apart: ['#choose-project', '#project-name', '#centro-prompt', '#centro-link'] },
  { name: 'panorama', query: 'native=1&embedded=1&view=panorama', viewport: { width: 900, height: 640 }, ready: ['main h1', 'Panorama'],
    apart: ['#panorama-tasks', '#panorama-usage', '#panorama-connectors'] },
  { name: 'dock-side', query: 'native=1', viewport: { width: 120, height: 480 }, ready: ['#dock-expand span', 'Ampliar'], dock: true,
    apart: ['#dock-handle', '#dock-strip [data-view="chat"]', '#dock-strip [data-view="panorama"]', '#dock-expand', '[data-edge-choice="left"]'] },
  { name: 'dock-flat', query: 'native=1', viewport: { width: 480, height: 120 }, ready: ['#dock-expand span', 'Ampliar'], dock: true,
    apart: ['#dock-handle', '#dock-strip [data-view="chat"]', '#dock-strip [data-view="tasks"]', '#dock-strip [data-view="accounts"]',
      '#dock-strip [data-view="centro"]', '#dock-strip [data-view="panorama"]', '#dock-expand'] },
  { name: 'dock-bar', query: 'native=1&view=chat', viewport: { width: 480, height: 160 }, ready: ['#dock-collapse span', 'Contraer'], dock: true,
    apart: ['#dock-handle', '#dock-bar [data-view="chat"]', '#dock-bar [data-view="panorama"]', '#dock-collapse'] },
  { name: 'browser-home', query: '', viewport: { width: 460, height: 560 }, ready: ['main h1 + p', 'Tu espacio de trabajo: chat con tu asistente, tareas, cuentas y sesiones.'], bridge: false,
    apart: ['#nav', 'main h1', 'main .grid'] },
];

// A text of the tables as a pattern over a shown text: placeholders match
// anything. Texts without a letter of their own ("{width} × {height}") say
// nothing about a language.
const escape = (s) => s.replace(/[.*+?^$()|[\]\\]/g, '\\$&');
function patterns(tableOrTexts) {
  const texts = Array.isArray(tableOrTexts) ? tableOrTexts
    : Object.values(tableOrTexts).flatMap((v) => (typeof v === 'string' ? [v] : Object.values(v)));
  return texts.filter((s) => /\p{L}/u.test(s.replace(/\{\w+\}/g, '')))
    .map((s) => new RegExp('^' + escape(s).replace(/\\?\{\w+\\?\}/g, '.+?') + '$', 'u'));
}

// The words the language's own locale data writes in a time ("am" in Hindi).
const localeWords = (lang) => [0, 13].flatMap((hour) => new Intl.DateTimeFormat(lang, { hour: 'numeric', timeZone: 'UTC' })
  .formatToParts(Date.UTC(2000, 0, 1, hour)).filter((p) => p.type === 'dayPeriod').map((p) => p.value));

function misses(lang, shown, allowed = []) {
  const own = patterns(TABLES[lang]);
  const foreign = patterns([...Object.keys(TABLES.es), ...Object.keys(TABLES.en).map((k) => TABLES.en[k]).flatMap((v) => (typeof v === 'string' ? [v] : Object.values(v))),
    ...Object.values(TABLES.es).flatMap((v) => (typeof v === 'string' ? [v] : Object.values(v)))]);
  const latinScript = ['en', 'es', 'fr', 'pt-BR', 'id'].includes(lang);
  const found = [];
  for (const text of shown) {
    // The whole text, and each part of a text put together from several.
    const parts = [text, ...text.split(/\s*[,،，·•:：]\s*|[.。।]\s*$/u)].map((p) => p.trim()).filter(Boolean);
    for (const part of parts) {
      if (foreign.some((r) => r.test(part)) && !own.some((r) => r.test(part))) found.push(part);
    }
    if (!latinScript) {
      // A word of Latin letters in a page of another script is a name or a miss.
      for (const word of text.match(/\p{Script=Latin}{2,}/gu) || [])
        if (!VERBATIM.some((v) => v.split(' ').includes(word)) && !allowed.includes(word)) found.push(`${word} (in "${text}")`);
    }
  }
  return [...new Set(found)];
}

describe('every page in every language', { skip }, () => {
  let chromium;
  let browser;
  let server;
  let ollama;
  const problems = [];

  before(async () => {
    ({ chromium } = await import('playwright-core'));
    fs.mkdirSync(ARTIFACTS, { recursive: true });
    ollama = await fakeServer(async (req, res) => {
      res.writeHead(200, { 'Content-Type': 'application/x-ndjson' });
      res.end(JSON.stringify({ model: 'qwen-test', message: { role: 'assistant', content: '' }, done: true }) + '\n');
    });
    server = await startServer();
    writePebbloSettings(path.join(server.home, '.config'), { chatProvider: 'ollama', ollamaServerURL: ollama.url, ollamaChatModel: 'qwen-test' });
    const state = path.join(server.home, '.local', 'share', 'Fenwa', 'state.json');
    fs.mkdirSync(path.dirname(state), { recursive: true });
    fs.writeFileSync(state, JSON.stringify({ tasks: TASKS }));
    browser = await chromium.launch({ executablePath, args: ['--disable-gpu'] });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    await ollama?.close();
    assert.deepEqual(problems, [], 'no page errors');
  });

  async function open(page, c, { lang = null } = {}) {
    const context = await browser.newContext({ viewport: page.viewport, locale: c.locale });
    const tab = await context.newPage();
    tab.on('pageerror', (e) => problems.push(`${c.name} ${page.name}: ${e.message}`));
    const q = new URLSearchParams(page.query);
    const route = { view: q.get('view') || 'home', sidebar: q.get('sidebar') === '1', revision: 0 };
    if (page.bridge !== false) await tab.addInitScript(fakeBridge, { ...BRIDGE, workspaceRoute: route });
    const query = [page.query, lang ? `lang=${lang}` : ''].filter(Boolean).join('&');
    await tab.goto(`http://127.0.0.1:${server.port}/?${query}#token=${server.token}`);
    if (page.dock) await tab.evaluate(() => window.dispatchEvent(new CustomEvent('fenwa-native', { detail: { event: 'dock', edge: innerWidth > innerHeight ? 'top' : 'right' } })));
    return tab;
  }

  // Waits for the page's own text in the table of `lang`, then for what the
  // bridge and the server answer.
  async function ready(tab, page, lang) {
    const [selector, key] = page.ready;
    const want = TABLES[lang][key];
    await tab.locator(selector).filter({ hasText: want }).first().waitFor({ timeout: 10000 });
    if (page.name.startsWith('chat')) await tab.locator('#chat-model').filter({ hasText: 'Ollama · qwen-test' }).waitFor();
    if (page.name === 'tasks') await tab.locator('.task .title').first().waitFor();
    if (page.name === 'accounts') await tab.locator('#connector-google').filter({ hasText: /\d|[٠-٩০-৯०-९]/ }).waitFor();
    if (page.name === 'panorama') await tab.locator('#panorama-usage .meter').first().waitFor();
    if (page.name === 'centro') {
      await tab.evaluate(() => { window.__sent.length = 0; });
    }
  }

  // Every text a person sees or hears: the visible elements' own text, their
  // labels and placeholders, and the choices of a list.
  const shownTexts = (tab) => tab.evaluate(() => {
    const out = [];
    for (const el of document.body.querySelectorAll('*')) {
      const visible = el.tagName === 'OPTION' || el.checkVisibility?.();
      if (!visible) continue;
      const own = [...el.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join('').trim();
      if (own) out.push(own);
      for (const a of ['placeholder', 'title', 'aria-label', 'alt']) {
        const v = el.getAttribute(a);
        if (v && v.trim()) out.push(v.trim());
      }
    }
    return out;
  });

  // Characters the fonts do not have: drawn like a character no font has
  // (a private-use one), or not drawn at all.
  const missingGlyphs = (tab, texts) => tab.evaluate((chars) => {
    const font = getComputedStyle(document.body).font;
    const canvas = document.createElement('canvas');
    canvas.width = 48;
    canvas.height = 32;
    const g = canvas.getContext('2d', { willReadFrequently: true });
    const draw = (ch) => {
      g.clearRect(0, 0, 48, 32);
      g.font = font;
      g.fillStyle = '#000';
      g.fillText(ch, 8, 22);
      return g.getImageData(0, 0, 48, 32).data.join(',');
    };
    const none = draw('\u{10FFFD}');
    const blank = draw(' ');
    return chars.filter((ch) => { const p = draw(ch); return p === none || p === blank; });
  }, [...new Set(texts.join('').replace(/[\s\p{Cf}\p{M}]/gu, ''))]);

  const boxes = (tab, selectors) => tab.evaluate((sels) => sels.map((s) => {
    const el = document.querySelector(s);
    if (!el) return { s, missing: true };
    const r = el.getBoundingClientRect();
    return { s, x: r.x, y: r.y, w: r.width, h: r.height };
  }), selectors);

  async function assertLaidOut(tab, page, where) {
    const vp = page.viewport;
    const all = await boxes(tab, page.apart);
    for (const b of all) {
      assert.ok(!b.missing && b.w > 0 && b.h > 0, `${where}: ${b.s} is shown`);
      assert.ok(b.x >= -0.5 && b.y >= -0.5 && b.x + b.w <= vp.width + 0.5 && b.y + b.h <= vp.height + 0.5, `${where}: ${b.s} is inside the view: ${JSON.stringify(b)}`);
    }
    for (let i = 0; i < all.length; i++)
      for (let j = i + 1; j < all.length; j++) {
        const [a, b] = [all[i], all[j]];
        const overlap = a.x < b.x + b.w - 0.5 && b.x < a.x + a.w - 0.5 && a.y < b.y + b.h - 0.5 && b.y < a.y + a.h - 0.5;
        assert.ok(!overlap, `${where}: ${a.s} and ${b.s} overlap`);
      }
    // No button's or label's text runs out of it, and nothing pushes the page sideways.
    const cut = await tab.evaluate(() => [...document.querySelectorAll('button, button > span, h1, h2, strong, label, option')]
      .filter((el) => el.checkVisibility() && el.tagName !== 'OPTION')
      .filter((el) => el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1)
      .map((el) => `${el.id || el.tagName}: ${el.textContent.trim()}`));
    assert.deepEqual(cut, [], `${where}: texts cut off`);
    const sideways = await tab.evaluate(() => [document.documentElement, document.querySelector('main')].filter((el) => el.scrollWidth > el.clientWidth + 1).map((el) => el.tagName));
    assert.deepEqual(sideways, [], `${where}: scrolls sideways`);
  }

  for (const c of CASES) {
    test(`${c.name}: every page in its language, whole, no boxes`, async () => {
      const found = {};
      for (const page of PAGES) {
        const where = `${c.name} ${page.name}`;
        const tab = await open(page, c);
        await ready(tab, page, c.lang);
        assert.equal(await tab.evaluate(() => document.documentElement.lang), c.lang, `${where}: <html lang>`);
        assert.equal(await tab.evaluate(() => getComputedStyle(document.body).direction), c.lang === 'ar' ? 'rtl' : 'ltr', `${where}: direction`);
        const texts = await shownTexts(tab);
        // The page's Intl, not Node's: its locale data is what it draws with.
        const wrong = misses(c.lang, texts, await tab.evaluate(`(${localeWords})(${JSON.stringify(c.lang)})`));
        if (wrong.length) found[page.name] = wrong;
        assert.deepEqual(await missingGlyphs(tab, texts), [], `${where}: characters drawn as boxes`);
        await assertLaidOut(tab, page, where);
        await tab.screenshot({ path: path.join(ARTIFACTS, `${c.lang === 'en' && c.locale !== 'en' ? 'fallback' : c.lang}-${page.name}.png`) });
        await tab.context().close();
      }
      assert.deepEqual(found, {}, `${c.name}: texts in another language`);
    });
  }

  test('right to left in Arabic: the chat\'s field starts on the right, the buttons after it on the left', async () => {
    const page = PAGES[1];
    for (const [lang, locale] of [['ar', 'ar-EG'], ['en', 'en-GB']]) {
      const tab = await open(page, { name: lang, locale });
      await ready(tab, page, lang);
      const [field, send] = await boxes(tab, ['#chat-input', '#chat-send']);
      if (lang === 'ar') assert.ok(send.x + send.w <= field.x + 0.5, `Arabic: Send left of the field: ${JSON.stringify([field, send])}`);
      else assert.ok(field.x + field.w <= send.x + 0.5, `English: Send right of the field: ${JSON.stringify([field, send])}`);
      await tab.context().close();
    }
  });

  test('the server\'s refusal reaches the page in the page\'s language, the provider\'s address as it is', async () => {
    const settings = path.join(server.home, '.config');
    writePebbloSettings(settings, { chatProvider: 'ollama', ollamaServerURL: 'http://127.0.0.1:9', ollamaChatModel: 'qwen-test' });
    try {
      const page = PAGES[1];
      const tab = await open(page, { name: 'fr', locale: 'fr-FR' });
      await ready(tab, page, 'fr');
      await tab.fill('#chat-input', 'bonjour');
      await tab.click('#chat-send');
      const sentence = 'Impossible de se connecter à Ollama sur http://127.0.0.1:9. Est-il lancé et la connexion fonctionne-t-elle ?';
      await tab.locator('.msg.assistant.failed').filter({ hasText: sentence }).waitFor({ timeout: 10000 });
      assert.equal(await tab.locator('#chat-status').textContent(), sentence);
      await tab.context().close();
    } finally {
      writePebbloSettings(settings, { chatProvider: 'ollama', ollamaServerURL: ollama.url, ollamaChatModel: 'qwen-test' });
    }
  });

  test('?lang= on the address wins over the browser\'s language; dates and times in the chosen one', async () => {
    const page = PAGES[2];
    const tab = await open(page, { name: 'fr browser, ?lang=ru', locale: 'fr-FR' }, { lang: 'ru' });
    await ready(tab, page, 'ru');
    assert.equal(await tab.evaluate(() => document.documentElement.lang), 'ru');
    const when = await tab.locator('.task').filter({ hasText: 'Refactor #42' }).locator('.muted').textContent();
    assert.equal(when, await tab.evaluate(() => new Intl.DateTimeFormat('ru', { dateStyle: 'medium', timeZone: 'UTC' }).format(Date.UTC(2027, 2, 5))));
    assert.match(when, /мар/, 'the task\'s date as Russian writes it');
    const first = await tab.locator('.task').filter({ hasText: 'Release' }).locator('.muted').textContent();
    assert.match(first, /^\d+ [а-я]+\.? \d{4} г\. 09:30$/u);
    await tab.context().close();
  });
});
