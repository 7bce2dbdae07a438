// The workspace server: the page from dist/ without a token, every /api
// route only with the token of the program that started it.
import http from 'node:http';
import { HttpError, makeTokenCheck, readJson, sendError, sendJson, SECURITY_HEADERS } from './http_util.mjs';
import { serveStatic } from './static_files.mjs';
import { createChatProxy } from './chat_proxy.mjs';
import { TaskStore } from './task_store.mjs';
import {
  connectorsStatus, createAnthropicKey, googleStatus,
  NEED_SIGN_IN, NO_ACCOUNT_SERVICE, NO_GOOGLE_CLIENT, NO_NOTION_CLIENT,
} from './services.mjs';

const CHAT_BODY_LIMIT = 2 * 1024 * 1024;

export function createServer(options) {
  const { token, distDir, stateFile, settingsFile, configFile, secrets, endpoints, chatIdleTimeoutMs, log } = options;
  const tokenOk = makeTokenCheck(token);
  const tasks = new TaskStore(stateFile);
  const chat = createChatProxy({ settingsFile, lookupSecret: secrets.lookup, endpoints, idleTimeoutMs: chatIdleTimeoutMs, log });
  const anthropic = createAnthropicKey({ configFile, secrets, anthropicURL: endpoints.anthropic, log });

  // [method, pattern, handler(req, res, params)] in match order.
  const routes = [
    ['GET', /^\/api\/state$/, () => ({ ready: true })],
    ['GET', /^\/api\/chat\/settings$/, () => chat.info()],
    ['POST', /^\/api\/chat$/, async (req, res) => {
      await chat.handle(req, res, await readJson(req, CHAT_BODY_LIMIT));
      return undefined;
    }],
    ['GET', /^\/api\/tasks$/, async () => ({ tasks: await tasks.list() })],
    ['POST', /^\/api\/tasks$/, async (req) => ({ task: await tasks.create(await readJson(req)) })],
    ['PUT', /^\/api\/tasks\/([A-Za-z0-9-]{1,64})$/, async (req, res, m) => ({ task: await tasks.update(m[1], await readJson(req)) })],
    ['DELETE', /^\/api\/tasks\/([A-Za-z0-9-]{1,64})$/, async (req, res, m) => tasks.remove(m[1])],
    ['GET', /^\/api\/connectors\/status$/, () => connectorsStatus()],
    ['POST', /^\/api\/connectors\/notion\/login$/, () => { throw new HttpError(503, NO_NOTION_CLIENT); }],
    ['GET', /^\/api\/google\/status$/, () => googleStatus()],
    ['POST', /^\/api\/google\/login$/, () => { throw new HttpError(503, NO_GOOGLE_CLIENT); }],
    ['POST', /^\/api\/google\/logout$/, async (req) => { await readJson(req); return googleStatus(); }],
    ['GET', /^\/api\/anthropic$/, () => anthropic.status()],
    ['PUT', /^\/api\/anthropic$/, async (req) => anthropic.put(await readJson(req))],
    ['DELETE', /^\/api\/anthropic$/, () => anthropic.remove()],
    ['GET', /^\/api\/account$/, () => ({ signedIn: false })],
    ['POST', /^\/api\/account\/login$/, async (req) => { await readJson(req); throw new HttpError(503, NO_ACCOUNT_SERVICE); }],
    ['POST', /^\/api\/account\/sync$/, () => { throw new HttpError(409, NEED_SIGN_IN); }],
    ['POST', /^\/api\/account\/logout$/, () => ({ signedIn: false })],
    ['GET', /^\/api\/account\/requests$/, () => ({ admin: false, requests: [] })],
    ['POST', /^\/api\/account\/requests$/, () => { throw new HttpError(409, NEED_SIGN_IN); }],
    ['PUT', /^\/api\/account\/requests\/[^/]+$/, () => { throw new HttpError(409, NEED_SIGN_IN); }],
  ];

  async function handleApi(req, res, pathname) {
    if (!tokenOk(req.headers['x-fenwa-token']))
      return sendError(res, 401, 'Falta el permiso de Pebblo para esta petición.');
    const matching = routes.filter(([, pattern]) => pattern.test(pathname));
    if (matching.length === 0) return sendError(res, 404, 'Esa función del espacio de trabajo no existe.');
    const route = matching.find(([method]) => method === req.method);
    if (!route) {
      res.setHeader('Allow', [...new Set(matching.map(([m]) => m))].join(', '));
      return sendError(res, 405, 'Método no permitido.');
    }
    const result = await route[2](req, res, pathname.match(route[1]));
    if (result !== undefined) sendJson(res, 200, result);
  }

  const server = http.createServer(async (req, res) => {
    // Only the address the program opens; a page reached under another name
    // (DNS rebinding) gets nothing.
    const port = server.address()?.port;
    const host = req.headers.host;
    if (host !== `127.0.0.1:${port}` && host !== `localhost:${port}`) {
      res.writeHead(421, { ...SECURITY_HEADERS, 'Content-Type': 'text/plain' });
      return res.end('Misdirected request');
    }
    // The raw path, before any URL parser folds dot segments away.
    const raw = (req.url || '/').split(/[?#]/, 1)[0];
    try {
      if (raw === '/api' || raw.startsWith('/api/')) await handleApi(req, res, raw);
      else await serveStatic(req, res, distDir, raw);
    } catch (e) {
      if (!(e instanceof HttpError)) log(`error on ${req.method} ${raw}: ${e.stack || e}`);
      if (res.headersSent) {
        res.end();
        return;
      }
      if (e instanceof HttpError) sendError(res, e.status, e.message);
      else sendError(res, 500, 'Error interno del espacio de trabajo.');
    }
  });
  server.requestTimeout = 0; // a streamed chat reply may take minutes
  server.headersTimeout = 20_000;
  return server;
}
