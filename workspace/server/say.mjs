// The sentences the server sends, in the language the client names in its
// X-Fenwa-Language header (the page sends its own); without one, Spanish as
// the server always spoke. The tables are the pages' own, under dist/i18n.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { LANGUAGES, pickLanguage, translator } from '../dist/i18n.js';

// N_ marks a sentence looked up when it is sent.
export const N_ = (key) => key;

const TABLES = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'dist', 'i18n');
const translators = new Map();

function translatorFor(lang) {
  if (!translators.has(lang)) {
    let table = {};
    try {
      table = JSON.parse(fs.readFileSync(path.join(TABLES, `${lang}.json`), 'utf8'));
    } catch { /* a sentence without its table is sent as its key */ }
    translators.set(lang, translator(lang, table));
  }
  return translators.get(lang);
}

export function languageOf(req) {
  const named = req?.headers?.['x-fenwa-language'];
  return typeof named === 'string' && named.trim() ? pickLanguage([named]) : 'es';
}

export const say = (lang, key, params) => translatorFor(LANGUAGES.includes(lang) ? lang : 'es')(key, params);
