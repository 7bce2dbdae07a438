// Small helpers shared by the routes: bounded JSON bodies and replies.
import crypto from 'node:crypto';
import { N_, say, languageOf } from './say.mjs';

export const SECURITY_HEADERS = {
  // The bridge cannot tell frames apart, so the page must never hold one.
  'Content-Security-Policy':
    "frame-src 'none'; frame-ancestors 'none'; default-src 'self'; script-src 'self'; " +
    "style-src 'self'; img-src 'self' data:; connect-src 'self'; object-src 'none'; " +
    "base-uri 'none'; form-action 'none'",
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Resource-Policy': 'same-origin',
};

// A refusal: its sentence is a key of the string tables and its params,
// sent in the language of the request; the message is the Spanish one.
export class HttpError extends Error {
  constructor(status, key, params = {}) {
    super(say('es', key, params));
    this.status = status;
    this.key = key;
    this.params = params;
  }
}

export function sendJson(res, status, object) {
  const body = Buffer.from(JSON.stringify(object));
  res.writeHead(status, {
    ...SECURITY_HEADERS,
    'Content-Type': 'application/json; charset=utf-8',
    'Content-Length': body.length,
    'Cache-Control': 'no-store',
  });
  res.end(body);
}

export function sendError(res, status, key, params = {}) {
  sendJson(res, status, { error: say(languageOf(res.req), key, params) });
}

// Reads a JSON object body of at most `limit` bytes. An empty body counts as {}.
export async function readJson(req, limit = 64 * 1024) {
  const declared = Number(req.headers['content-length']);
  if (Number.isFinite(declared) && declared > limit)
    throw new HttpError(413, N_('La petición es demasiado grande.'));
  const chunks = [];
  let size = 0;
  for await (const chunk of req) {
    size += chunk.length;
    if (size > limit) throw new HttpError(413, N_('La petición es demasiado grande.'));
    chunks.push(chunk);
  }
  const text = Buffer.concat(chunks).toString('utf8').trim();
  if (text === '') return {};
  let value;
  try {
    value = JSON.parse(text);
  } catch {
    throw new HttpError(400, N_('El cuerpo de la petición no es JSON válido.'));
  }
  if (value === null || typeof value !== 'object' || Array.isArray(value))
    throw new HttpError(400, N_('El cuerpo de la petición debe ser un objeto JSON.'));
  return value;
}

// Compares digests, so neither the content nor the length of the token leaks
// through timing.
export function makeTokenCheck(token) {
  const expected = crypto.createHash('sha256').update(token, 'utf8').digest();
  return (given) => {
    if (typeof given !== 'string' || given === '') return false;
    const actual = crypto.createHash('sha256').update(given, 'utf8').digest();
    return crypto.timingSafeEqual(actual, expected);
  };
}

export function text(value, fallback = '') {
  return typeof value === 'string' ? value : fallback;
}
