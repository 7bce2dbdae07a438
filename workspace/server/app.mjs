// The workspace server: the page from dist/ without a token, every /api
// route only with the token of the program that started it.
import http from 'node:http';
import { HttpError, makeTokenCheck, readJson, sendError, sendJson, SECURITY_HEADERS } from './http_util.mjs';
import { serveStatic } from './static_files.mjs';
import { N_, languageOf } from './say.mjs';
import { createChatProxy } from './chat_proxy.mjs';
import { TaskStore } from './task_store.mjs';
import {
  connectorsStatus, createAnthropicKey, googleStatus,
  NEED_SIGN_IN, NO_ACCOUNT_SERVICE, NO_GOOGLE_CLIENT, NO_NOTION_CLIENT,
} from './services.mjs';

// Room for a few attached screen pictures besides the text.
const CHAT_BODY_LIMIT = 8 * 1024 * 1024;

// How long a client may take to send a request's headers and its body. The
// reply is not counted, so a streamed chat answer may go on for minutes.
export const REQUEST_TIMEOUT_MS = 30_000;
const HEADERS_TIMEOUT_MS = 20_000;

const TOO_SLOW = 'La petición tardó demasiado en llegar.';

function hasBody(req) {
  const length = req.headers['content-length'];
  return req.headers['transfer-encoding'] !== undefined || (length !== undefined && length !== '0');
}

// A refused request, or one answered before its body is in, ends its
// connection: nobody waits for the rest of a body sent a byte at a time.
class ClosingResponse extends http.ServerResponse {
  writeHead(status, ...rest) {
    const req = this.req;
    if (status === 401 || status === 421 || (req && !req.complete && hasBody(req))) {
      this.shouldKeepAlive = false;
      this.setHeader('Connection', 'close');
    }
    return super.writeHead(status, ...rest);
  }
}

// A request that is not in within its time, or that the parser refuses, gets
// a JSON sentence and loses its connection.
function refuseClient(error, socket) {
  const answered = socket._httpMessage?.headersSent;
  if (!socket.writable || answered || error.code === 'ECONNRESET') {
    socket.destroy();
    return;
  }
  const [status, sentence] =
    error.code === 'ERR_HTTP_REQUEST_TIMEOUT' ? [408, TOO_SLOW]
    : error.code === 'HPE_HEADER_OVERFLOW' ? [431, 'Las cabeceras de la petición son demasiado grandes.']
    : [400, 'La petición no es HTTP válido.'];
  const body = Buffer.from(JSON.stringify({ error: sentence }));
  const head = [
    `HTTP/1.1 ${status} ${http.STATUS_CODES[status]}`,
    ...Object.entries(SECURITY_HEADERS).map(([k, v]) => `${k}: ${v}`),
    'Content-Type: application/json; charset=utf-8',
    `Content-Length: ${body.length}`,
    'Cache-Control: no-store',
    'Connection: close',
  ].join('\r\n');
  socket.end(Buffer.concat([Buffer.from(head + '\r\n\r\n'), body]));
  // What the client still sends is not read.
  socket.destroySoon();
}

export function createServer(options) {
  const { token, distDir, stateFile, settingsFile, configFile, secrets, endpoints, chatIdleTimeoutMs, log } = options;
  const requestTimeout = options.requestTimeoutMs ?? REQUEST_TIMEOUT_MS;
  const tokenOk = makeTokenCheck(token);
  const tasks = new TaskStore(stateFile);
  const chat = createChatProxy({ settingsFile, lookupSecret: secrets.lookup, endpoints, idleTimeoutMs: chatIdleTimeoutMs, log });
  const anthropic = createAnthropicKey({ configFile, secrets, anthropicURL: endpoints.anthropic, log });

  // [method, pattern, handler(req, res, params)] in match order.
  const routes = [
    ['GET', /^\/api\/state$/, () => ({ ready: true })],
    ['GET', /^\/api\/chat\/settings$/, (req) => chat.info(languageOf(req))],
    ['POST', /^\/api\/chat$/, async (req, res) => {
      await chat.handle(req, res, await readJson(req, CHAT_BODY_LIMIT));
      return undefined;
    }],
    ['GET', /^\/api\/tasks$/, async () => ({ tasks: await tasks.list() })],
    ['POST', /^\/api\/tasks$/, async (req) => ({ task: await tasks.create(await readJson(req)) })],
    ['PUT', /^\/api\/tasks\/([A-Za-z0-9-]{1,64})$/, async (req, res, m) => ({ task: await tasks.update(m[1], await readJson(req)) })],
    ['DELETE', /^\/api\/tasks\/([A-Za-z0-9-]{1,64})$/, async (req, res, m) => tasks.remove(m[1])],
    ['GET', /^\/api\/connectors\/status$/, (req) => connectorsStatus(languageOf(req))],
    ['POST', /^\/api\/connectors\/notion\/login$/, () => { throw new HttpError(503, NO_NOTION_CLIENT); }],
    ['GET', /^\/api\/google\/status$/, () => googleStatus()],
    ['POST', /^\/api\/google\/login$/, () => { throw new HttpError(503, NO_GOOGLE_CLIENT); }],
    ['POST', /^\/api\/google\/logout$/, async (req) => { await readJson(req); return googleStatus(); }],
    ['GET', /^\/api\/anthropic$/, (req) => anthropic.status(languageOf(req))],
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
      return sendError(res, 401, N_('Falta el permiso de Pebblo para esta petición.'));
    const matching = routes.filter(([, pattern]) => pattern.test(pathname));
    if (matching.length === 0) return sendError(res, 404, N_('Esa función del espacio de trabajo no existe.'));
    const route = matching.find(([method]) => method === req.method);
    if (!route) {
      res.setHeader('Allow', [...new Set(matching.map(([m]) => m))].join(', '));
      return sendError(res, 405, N_('Método no permitido.'));
    }
    const result = await route[2](req, res, pathname.match(route[1]));
    if (result !== undefined) sendJson(res, 200, result);
  }

  const server = http.createServer({
    ServerResponse: ClosingResponse,
    requestTimeout,
    headersTimeout: Math.min(HEADERS_TIMEOUT_MS, requestTimeout),
    // How often the two limits are looked at; the default 30 s would double them.
    connectionsCheckingInterval: Math.max(50, Math.min(1000, Math.floor(requestTimeout / 4))),
  }, async (req, res) => {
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
      // A client that hung up, or was cut off for being slow, is not an error of ours.
      if (req.socket.destroyed) return;
      if (!(e instanceof HttpError)) log(`error on ${req.method} ${raw}: ${e.stack || e}`);
      if (res.headersSent) {
        res.end();
        return;
      }
      if (e instanceof HttpError) sendError(res, e.status, e.key, e.params);
      else sendError(res, 500, N_('Error interno del espacio de trabajo.'));
    }
  });
  server.on('clientError', refuseClient);
  return server;
}
