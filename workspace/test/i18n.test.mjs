// The pages' string tables: every text the pages look up has an entry in
// every language, no table keeps an entry nobody uses, and the lookup, the
// plural forms and the choice of language behave as the pages need.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { PROJECT } from './support.mjs';
import { LANGUAGES, pickLanguage, translator, isRightToLeft } from '../dist/i18n.js';

const DIST = path.join(PROJECT, 'dist');
const table = (lang) => JSON.parse(fs.readFileSync(path.join(DIST, 'i18n', `${lang}.json`), 'utf8'));

// Every literal the page passes to t() or marks with N_() for a later t().
function usedKeys() {
  const source = fs.readFileSync(path.join(DIST, 'app.js'), 'utf8');
  const keys = new Set();
  for (const m of source.matchAll(/\b(?:t|N_)\('((?:[^'\\]|\\.)*)'/g)) keys.add(m[1].replace(/\\(.)/g, '$1'));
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
