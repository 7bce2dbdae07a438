// The pages' string tables: every text the pages look up has an entry in
// every language, no table keeps an entry nobody uses, and the lookup, the
// plural forms and the choice of language behave as the pages need.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { PROJECT, startServer, writePebbloSettings } from './support.mjs';
import { LANGUAGES, pickLanguage, translator, isRightToLeft } from '../dist/i18n.js';

const DIST = path.join(PROJECT, 'dist');
const table = (lang) => JSON.parse(fs.readFileSync(path.join(DIST, 'i18n', `${lang}.json`), 'utf8'));

// Every literal the page passes to t() or marks with N_() for a later t(),
// and every sentence the server marks with N_() for the request's language.
const SERVER = path.join(PROJECT, 'server');
const serverFiles = () => fs.readdirSync(SERVER).filter((f) => f.endsWith('.mjs')).map((f) => path.join(SERVER, f));
function usedKeys() {
  const source = fs.readFileSync(path.join(DIST, 'app.js'), 'utf8');
  const keys = new Set();
  for (const text of [source, ...serverFiles().map((f) => fs.readFileSync(f, 'utf8'))])
    for (const m of text.matchAll(/\b(?:t|N_)\(\s*'((?:[^'\\]|\\.)*)'/g)) keys.add(m[1].replace(/\\(.)/g, '$1'));
  return { source, keys };
}

const placeholders = (text) => new Set([...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]));

test('the page looks up only literal texts, or ones marked for a later lookup', () => {
  const { source, keys } = usedKeys();
  assert.ok(keys.size > 80, `the page's texts were found (${keys.size})`);
  const calls = [...source.matchAll(/\bt\(([^'][^,)]*)/g)].map((m) => m[1].trim());
  // t(key) and t(label) take the N_-marked names of the pages and the dock's edges.
  assert.deepEqual([...new Set(calls)].sort(), ['VIEW_NAMES[b.dataset.view]', 'VIEW_NAMES[v]', 'key', 'label']);
});

test('every table has an entry for each text of the pages and nothing else', () => {
  const { keys } = usedKeys();
  assert.deepEqual(fs.readdirSync(path.join(DIST, 'i18n')).sort(), LANGUAGES.map((l) => `${l}.json`).sort(), 'one table per language');
  for (const lang of LANGUAGES) {
    const entries = table(lang);
    const missing = [...keys].filter((k) => !(k in entries));
    const leftover = Object.keys(entries).filter((k) => !keys.has(k));
    assert.deepEqual(missing, [], `${lang}: texts without an entry`);
    assert.deepEqual(leftover, [], `${lang}: entries no page uses`);
    const forms = new Intl.PluralRules(lang).resolvedOptions().pluralCategories;
    for (const [key, value] of Object.entries(entries)) {
      const wanted = placeholders(key);
      const texts = typeof value === 'string' ? [value] : Object.values(value);
      if (typeof value !== 'string') {
        assert.ok(wanted.has('n'), `${lang}: only a text with a count {n} has plural forms: ${key}`);
        assert.deepEqual(Object.keys(value).sort(), [...forms].sort(), `${lang}: the plural forms of ${key}`);
      }
      for (const text of texts) {
        assert.equal(typeof text, 'string', `${lang}: ${key}`);
        assert.ok(text.trim().length > 0, `${lang}: ${key} is not empty`);
        const got = placeholders(text);
        for (const p of got) assert.ok(wanted.has(p), `${lang}: ${key} → ${text} has no {${p}} to fill`);
        // A plural form may spell out its count ("one account"); every other placeholder stays.
        for (const p of wanted) if (p !== 'n' || typeof value === 'string') assert.ok(got.has(p), `${lang}: ${key} → ${text} loses {${p}}`);
        // Linux words: the island, the tray, Super.
        assert.doesNotMatch(text, /notch|menu bar|⌘|\bCmd\b|\bmacOS\b|Finder/i, `${lang}: ${text}`);
      }
    }
  }
});

test('the Spanish table is the page as it was written', () => {
  for (const [key, value] of Object.entries(table('es'))) {
    if (typeof value === 'string') assert.equal(value, key);
    else assert.equal(value.other, key);
  }
});

test('the language picked for a ?lang= and the browser\'s languages', () => {
  const cases = [
    [['fr'], 'fr'],
    [[null, 'fr-CA', 'en'], 'fr'],
    [['pt'], 'pt-BR'],
    [['pt-PT'], 'pt-BR'],
    [['zh'], 'zh-CN'],
    [['zh-TW'], 'zh-CN'],
    [['zh_CN'], 'zh-CN'],
    [['ar-EG'], 'ar'],
    [['bn-IN'], 'bn'],
    [['ES'], 'es'],
    // An unknown ?lang= gives way to the browser's languages.
    [['de', 'ru-RU'], 'ru'],
    [['de-DE', 'it'], 'en'],
    [[], 'en'],
    [['', '  ', undefined], 'en'],
    [['hi', 'es'], 'hi'],
  ];
  for (const [wanted, lang] of cases) assert.equal(pickLanguage(wanted), lang, JSON.stringify(wanted));
  assert.deepEqual(LANGUAGES.filter(isRightToLeft), ['ar']);
});

test('a lookup fills placeholders, picks the plural form and keeps an unknown text as it is', () => {
  const ru = translator('ru', table('ru'));
  assert.equal(ru('{n} cuentas', { n: 1 }), '1 аккаунт');
  assert.equal(ru('{n} cuentas', { n: 3 }), '3 аккаунта');
  assert.equal(ru('{n} cuentas', { n: 5 }), '5 аккаунтов');
  assert.equal(ru('Abrir en {name}', { name: 'Codex' }), 'Открыть в Codex');
  assert.equal(ru('Un texto sin entrada {x}', { x: 1 }), 'Un texto sin entrada 1');
  const ar = translator('ar', table('ar'));
  assert.equal(ar('{n} días', { n: 7 }), `${new Intl.NumberFormat('ar').format(7)} أيام`, 'the language\'s digits and its form for 3 to 10');
  assert.equal(ar('{n} horas', { n: 2 }), 'ساعتان');
  const es = translator('es', table('es'));
  assert.equal(es('{open}, {due}.', { open: es('{n} pendientes', { n: 1 }), due: es('{n} para hoy o atrasadas', { n: 0 }) }),
    '1 pendiente, 0 para hoy o atrasadas.');
  assert.equal(es('{width} × {height}', { width: 1200, height: 380 }), '1200 × 380');
  // A placeholder the caller did not give stays visible rather than vanishing.
  assert.equal(es('Quitar {name}'), 'Quitar {name}');
});

test('a translator makes its plural rules and number format only for a text that needs them', () => {
  // The server keeps one translator per language it has answered in: ICU's
  // data for formatters made up front would stay in its memory.
  const made = { NumberFormat: 0, PluralRules: 0 };
  const real = { NumberFormat: Intl.NumberFormat, PluralRules: Intl.PluralRules };
  for (const name of Object.keys(made))
    Intl[name] = function (...args) {
      made[name]++;
      return new real[name](...args);
    };
  try {
    const fr = translator('fr', table('fr'));
    assert.equal(fr('Abrir en {name}', { name: 'Codex' }), 'Ouvrir dans Codex');
    assert.deepEqual(made, { NumberFormat: 0, PluralRules: 0 });
    assert.equal(fr('{n} cuentas', { n: 2 }), fr('{n} cuentas', { n: 2 }));
    assert.deepEqual(made, { NumberFormat: 1, PluralRules: 1 });
  } finally {
    Object.assign(Intl, real);
  }
});

test('the server\'s sentences come in the language the request names, Spanish when it names none', async () => {
  const s = await startServer();
  try {
    const stateFile = path.join(s.home, '.local', 'share', 'Fenwa', 'state.json');
    fs.mkdirSync(path.dirname(stateFile), { recursive: true });
    fs.writeFileSync(stateFile, '{"tasks": [');
    const damaged = (headers) => s.request('/api/tasks', { headers });
    // The file's name is quoted as it is, in every language.
    assert.equal((await damaged({})).json.error, `El archivo de tareas ${stateFile} está dañado; no se ha tocado. Arréglalo o apártalo.`);
    assert.equal((await damaged({ 'X-Fenwa-Language': 'fr' })).json.error,
      `Le fichier des tâches ${stateFile} est endommagé ; il n’a pas été modifié. Réparez-le ou mettez-le de côté.`);
    assert.equal((await damaged({ 'X-Fenwa-Language': 'zh-CN' })).json.error, `任务文件 ${stateFile} 已损坏，未作改动。请修复或将其移走。`);
    // A language without a table gets English, like the page.
    assert.match((await damaged({ 'X-Fenwa-Language': 'de-DE' })).json.error, /^The task file .* is damaged/);
    assert.equal(fs.readFileSync(stateFile, 'utf8'), '{"tasks": [', 'the damaged file is left as it was');

    const missing = await s.request('/api/nothing', { headers: { 'X-Fenwa-Language': 'ru' } });
    assert.deepEqual([missing.status, missing.json.error], [404, 'Такой функции рабочего пространства нет.']);
    const refused = await s.request('/api/tasks', { token: 'wrong', headers: { 'X-Fenwa-Language': 'ar' } });
    assert.deepEqual([refused.status, refused.json.error], [401, 'هذا الطلب لا يحمل إذن Pebblo.']);

    // The chat's provider cannot be reached: its name and address as they are.
    writePebbloSettings(path.join(s.home, '.config'), { chatProvider: 'ollama', ollamaServerURL: 'http://127.0.0.1:9', ollamaChatModel: 'm' });
    const chat = await s.request('/api/chat', { method: 'POST', headers: { 'X-Fenwa-Language': 'pt-BR' }, body: { messages: [{ role: 'user', content: 'oi' }] } });
    assert.deepEqual([chat.status, chat.json.error], [502, 'Não é possível conectar ao Ollama em http://127.0.0.1:9. Ele está rodando e há conexão?']);
    writePebbloSettings(path.join(s.home, '.config'), { chatProvider: 'ollama', ollamaServerURL: 'not a url', ollamaChatModel: 'm' });
    const info = await s.request('/api/chat/settings', { headers: { 'X-Fenwa-Language': 'hi' } });
    assert.equal(info.json.problem, 'पहले सेटिंग → चैट में Ollama जोड़ें।');
  } finally {
    await s.stop();
  }
});
