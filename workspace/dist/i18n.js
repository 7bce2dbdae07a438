// The pages' string tables: one JSON file per language under i18n/, keyed by
// the Spanish text the pages were written with. A key without an entry is
// shown as it is. Used by the page and by the tests under Node.

export const LANGUAGES = ['en', 'es', 'zh-CN', 'hi', 'ar', 'fr', 'bn', 'pt-BR', 'ru', 'id'];
export const FALLBACK = 'en';
const RIGHT_TO_LEFT = new Set(['ar']);

// The best of our languages for a list of wanted ones (a ?lang= first, then
// the browser's): an exact tag, else the same language in another region
// ("pt" and "pt-PT" get pt-BR, "zh-TW" gets zh-CN); English when none fits.
export function pickLanguage(wanted) {
  for (const raw of wanted) {
    if (typeof raw !== 'string' || !raw.trim()) continue;
    const tag = raw.trim().replace(/_/g, '-').toLowerCase();
    const exact = LANGUAGES.find((l) => l.toLowerCase() === tag);
    if (exact) return exact;
    const base = tag.split('-')[0];
    const near = LANGUAGES.find((l) => l.toLowerCase().split('-')[0] === base);
    if (near) return near;
  }
  return FALLBACK;
}

export const isRightToLeft = (lang) => RIGHT_TO_LEFT.has(lang);

// A translator for `lang` over `table`. An entry is a text, or for a text
// with a count {n} an object of Intl plural forms ("one", "few", "other"...).
// {name} placeholders are filled in; numbers in the language's own digits.
export function translator(lang, table) {
  // Made on first need: ICU's data for them costs megabytes, and most texts
  // have neither a count nor a number.
  let plural = null;
  let number = null;
  const own = (key) => Object.prototype.hasOwnProperty.call(table, key);
  return function t(key, params = {}) {
    let text = own(key) ? table[key] : key;
    if (text && typeof text === 'object') {
      const n = Number(params.n);
      text = text[(plural ??= new Intl.PluralRules(lang)).select(n)] ?? text.other ?? key;
    }
    if (typeof text !== 'string') text = key;
    return text.replace(/\{(\w+)\}/g, (whole, name) => {
      if (!(name in params)) return whole;
      const v = params[name];
      return typeof v === 'number' ? (number ??= new Intl.NumberFormat(lang)).format(v) : String(v);
    });
  };
}
