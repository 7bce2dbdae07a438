// Serves the built page from dist/ and nothing outside it.
import fs from 'node:fs/promises';
import path from 'node:path';
import { SECURITY_HEADERS, sendError } from './http_util.mjs';
import { N_ } from './say.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
};

const MAX_FILE = 8 * 1024 * 1024;

// Returns the file under `root` that `rawPath` names, or null when the path
// is malformed or would leave the folder.
export function resolveStatic(root, rawPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(rawPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  const segments = decoded.split('/');
  if (segments.some((s) => s === '.' || s === '..')) return null;
  if (decoded === '/' || decoded === '') decoded = '/index.html';
  const full = path.resolve(root, '.' + decoded);
  if (!full.startsWith(root + path.sep)) return null;
  return full;
}

export async function serveStatic(req, res, root, pathname) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.setHeader('Allow', 'GET, HEAD');
    return sendError(res, 405, N_('Método no permitido.'));
  }
  const file = resolveStatic(root, pathname);
  if (!file) return sendError(res, 400, N_('Ruta no válida.'));
  let real;
  let stat;
  try {
    // A link inside dist/ must not lead out of it either.
    real = await fs.realpath(file);
    stat = await fs.stat(real);
  } catch {
    return sendError(res, 404, N_('No existe esa página.'));
  }
  const realRoot = await fs.realpath(root);
  if (!real.startsWith(realRoot + path.sep) || !stat.isFile() || stat.size > MAX_FILE)
    return sendError(res, 404, N_('No existe esa página.'));
  const body = await fs.readFile(real);
  res.writeHead(200, {
    ...SECURITY_HEADERS,
    'Content-Type': TYPES[path.extname(real).toLowerCase()] || 'application/octet-stream',
    'Content-Length': body.length,
    'Cache-Control': 'no-cache',
  });
  res.end(req.method === 'HEAD' ? undefined : body);
}
