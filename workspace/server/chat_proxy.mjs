// Chat with the provider chosen in Pebblo's settings. The page never sees a
// key: the server reads it from the keyring for each request, calls the
// provider with streaming on, and passes text deltas on as NDJSON lines:
// {"delta": "..."} ... then {"done": true} or {"error": "<sentence>"}.
import { chatSettings } from './chat_settings.mjs';
import { HttpError } from './http_util.mjs';
import { N_, say, languageOf } from './say.mjs';
import { KeyringUnavailable } from './secrets.mjs';

export const LIMITS = {
  messages: 200,
  messageChars: 100_000,
  totalChars: 400_000,
  replyChars: 2_000_000,
  lineBytes: 1024 * 1024,
  errorBodyBytes: 64 * 1024,
  images: 4,
  imageChars: 4 * 1024 * 1024,
};

// A screen picture attached by the page, as the bridge's capture gives it.
const PICTURE_URL = /^data:image\/jpeg;base64,([A-Za-z0-9+/]+=*)$/;

export const DEFAULT_ENDPOINTS = {
  anthropic: 'https://api.anthropic.com',
  openai: 'https://api.openai.com',
  google: 'https://generativelanguage.googleapis.com/v1beta/openai',
};

export function validateMessages(body) {
  const list = body.messages;
  if (!Array.isArray(list) || list.length === 0)
    throw new HttpError(400, N_('Escribe un mensaje antes de enviarlo.'));
  if (list.length > LIMITS.messages)
    throw new HttpError(413, N_('La conversación es demasiado larga: empieza una nueva.'));
  let total = 0;
  const out = list.map((m) => {
    if (!m || (m.role !== 'user' && m.role !== 'assistant') || typeof m.content !== 'string')
      throw new HttpError(400, N_('Un mensaje de la conversación no es válido.'));
    if (m.content.length > LIMITS.messageChars)
      throw new HttpError(413, N_('Un mensaje es demasiado largo.'));
    total += m.content.length;
    if (m.images === undefined) return { role: m.role, content: m.content };
    if (m.role !== 'user' || !Array.isArray(m.images) || m.images.length > LIMITS.images)
      throw new HttpError(400, N_('Un mensaje de la conversación no es válido.'));
    const images = m.images.map((url) => {
      if (typeof url !== 'string' || url.length > LIMITS.imageChars || !PICTURE_URL.test(url))
        throw new HttpError(400, N_('Una imagen adjunta no es válida.'));
      return url;
    });
    return { role: m.role, content: m.content, images };
  });
  if (total > LIMITS.totalChars)
    throw new HttpError(413, N_('La conversación es demasiado larga: empieza una nueva.'));
  if (out[out.length - 1].role !== 'user' || out[out.length - 1].content.trim() === '')
    throw new HttpError(400, N_('Escribe un mensaje antes de enviarlo.'));
  return out;
}

function validBase(address) {
  try {
    const u = new URL(address);
    return (u.protocol === 'http:' || u.protocol === 'https:') && !u.username && !u.password;
  } catch {
    return false;
  }
}

// Each provider's form of a message with pictures.
function withPictures(messages, format) {
  return messages.map((m) => {
    if (!m.images) return m;
    const data = m.images.map((url) => PICTURE_URL.exec(url)[1]);
    switch (format) {
      case 'anthropic':
        return {
          role: m.role,
          content: [
            ...data.map((d) => ({ type: 'image', source: { type: 'base64', media_type: 'image/jpeg', data: d } })),
            { type: 'text', text: m.content },
          ],
        };
      case 'ollama':
        return { role: m.role, content: m.content, images: data };
      default:
        return {
          role: m.role,
          content: [{ type: 'text', text: m.content }, ...m.images.map((url) => ({ type: 'image_url', image_url: { url } }))],
        };
    }
  });
}

// The request to send upstream and the parser of its stream.
function upstreamRequest(cfg, key, list, endpoints) {
  const format = cfg.provider === 'anthropic' || cfg.provider === 'ollama' ? cfg.provider : 'openai';
  const messages = withPictures(list, format);
  const json = { 'Content-Type': 'application/json' };
  switch (cfg.provider) {
    case 'anthropic':
      return {
        url: endpoints.anthropic + '/v1/messages',
        headers: { ...json, 'x-api-key': key, 'anthropic-version': '2023-06-01', Accept: 'text/event-stream' },
        body: { model: cfg.model, max_tokens: 4096, stream: true, messages },
        format: 'anthropic',
      };
    case 'openai':
    case 'google':
      return {
        url: endpoints[cfg.provider] + (cfg.provider === 'openai' ? '/v1/chat/completions' : '/chat/completions'),
        headers: { ...json, Authorization: 'Bearer ' + key, Accept: 'text/event-stream' },
        body: { model: cfg.model, messages, stream: true },
        format: 'openai',
      };
    case 'lmstudio':
      return {
        url: cfg.baseURL + '/v1/chat/completions',
        headers: { ...json, Accept: 'text/event-stream' },
        body: { model: cfg.model, messages, stream: true },
        format: 'openai',
      };
    case 'ollama':
      return {
        url: cfg.baseURL + '/api/chat',
        headers: json,
        body: { model: cfg.model, messages, stream: true },
        format: 'ndjson',
      };
  }
  throw new Error('unknown provider');
}

// Splits a byte stream into lines, bounded in length.
async function* lines(stream) {
  const decoder = new TextDecoder();
  let buffer = '';
  for await (const chunk of stream) {
    buffer += decoder.decode(chunk, { stream: true });
    if (buffer.length > LIMITS.lineBytes && !buffer.includes('\n'))
      throw new Error('line too long');
    let at;
    while ((at = buffer.indexOf('\n')) >= 0) {
      yield buffer.slice(0, at).replace(/\r$/, '');
      buffer = buffer.slice(at + 1);
    }
  }
  buffer += decoder.decode();
  if (buffer !== '') yield buffer.replace(/\r$/, '');
}

// Server-sent events: {event, data} once per blank line.
async function* sseEvents(stream) {
  let event = '';
  let data = [];
  for await (const line of lines(stream)) {
    if (line === '') {
      if (data.length) yield { event, data: data.join('\n') };
      event = '';
      data = [];
    } else if (line.startsWith('event:')) {
      event = line.slice(6).trim();
    } else if (line.startsWith('data:')) {
      data.push(line.slice(5).replace(/^ /, ''));
    }
  }
  if (data.length) yield { event, data: data.join('\n') };
}

function parseJson(text) {
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

function errorText(value) {
  if (!value) return '';
  if (typeof value.error === 'string') return value.error;
  if (value.error && typeof value.error.message === 'string') return value.error.message;
  if (typeof value.message === 'string') return value.message;
  return '';
}

class ProviderError extends Error {}

// Yields text pieces of the reply.
async function* deltas(format, body) {
  if (format === 'ndjson') {
    for await (const line of lines(body)) {
      if (line.trim() === '') continue;
      const v = parseJson(line);
      if (!v) continue;
      if (errorText(v)) throw new ProviderError(errorText(v));
      if (v.message && typeof v.message.content === 'string' && v.message.content) yield v.message.content;
      if (v.done === true) return;
    }
    return;
  }
  for await (const ev of sseEvents(body)) {
    if (format === 'openai') {
      if (ev.data.trim() === '[DONE]') return;
      const v = parseJson(ev.data);
      if (!v) continue;
      if (v.error) throw new ProviderError(errorText(v) || 'error del proveedor');
      const piece = v.choices && v.choices[0] && v.choices[0].delta && v.choices[0].delta.content;
      if (typeof piece === 'string' && piece) yield piece;
    } else {
      const v = parseJson(ev.data);
      if (!v) continue;
      const type = v.type || ev.event;
      if (type === 'error') throw new ProviderError(errorText(v) || 'error del proveedor');
      if (type === 'content_block_delta' && v.delta && v.delta.type === 'text_delta' && typeof v.delta.text === 'string')
        yield v.delta.text;
      if (type === 'message_stop') return;
    }
  }
}

async function readBounded(response) {
  const reader = response.body.getReader();
  const parts = [];
  let size = 0;
  try {
    while (size < LIMITS.errorBodyBytes) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      size += value.length;
    }
  } catch {
    // what arrived is enough for a message
  } finally {
    reader.cancel().catch(() => {});
  }
  return Buffer.concat(parts).toString('utf8').slice(0, LIMITS.errorBodyBytes);
}

function scrubber(secret) {
  if (!secret) return (text) => String(text);
  return (text) => String(text).split(secret).join('[clave]');
}

function oneLine(s, max = 300) {
  const flat = String(s).replace(/\s+/g, ' ').trim();
  return flat.length > max ? flat.slice(0, max) + '…' : flat;
}

export function createChatProxy({ settingsFile, lookupSecret, endpoints = DEFAULT_ENDPOINTS, idleTimeoutMs = 60_000, log = () => {} }) {
  // What the page shows above the chat; no secret in it.
  async function info(lang = 'es') {
    const cfg = await chatSettings(settingsFile);
    const out = { provider: cfg.provider, label: cfg.label, model: cfg.model, ready: true };
    if (cfg.baseURL !== undefined && !validBase(cfg.baseURL)) {
      out.ready = false;
      out.problem = say(lang, N_('Conecta {provider} en Ajustes → Chat primero.'), { provider: cfg.label });
    }
    return out;
  }

  async function handle(req, res, body) {
    const messages = validateMessages(body);
    const cfg = await chatSettings(settingsFile);
    if (cfg.baseURL !== undefined && !validBase(cfg.baseURL))
      throw new HttpError(409, N_('Conecta {provider} en Ajustes → Chat primero.'), { provider: cfg.label });
    let key = null;
    if (cfg.keyName) {
      try {
        key = await lookupSecret(cfg.keyName);
      } catch (e) {
        if (e instanceof KeyringUnavailable)
          throw new HttpError(503, N_('No se pudo leer la clave de {provider} del llavero: {reason}.'), { provider: cfg.label, reason: oneLine(e.message) });
        throw e;
      }
      if (!key) throw new HttpError(409, N_('Falta la clave de {provider}: añádela en Ajustes → Chat.'), { provider: cfg.label });
    }
    const up = upstreamRequest(cfg, key, messages, endpoints);
    // A provider may quote the key back in its error; the page and the island show those errors.
    const scrub = scrubber(key);
    key = null;

    const controller = new AbortController();
    let reason = '';
    let timer = null;
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => {
        reason = 'timeout';
        controller.abort();
      }, idleTimeoutMs);
    };
    const clientGone = () => {
      if (!res.writableEnded) {
        reason = reason || 'client';
        controller.abort();
      }
    };
    res.on('close', clientGone);

    let response;
    arm();
    try {
      response = await fetch(up.url, {
        method: 'POST',
        headers: up.headers,
        body: JSON.stringify(up.body),
        signal: controller.signal,
        redirect: 'error',
      });
    } catch (e) {
      clearTimeout(timer);
      res.off('close', clientGone);
      if (reason === 'timeout') throw new HttpError(504, N_('{provider} no respondió a tiempo.'), { provider: cfg.label });
      if (reason === 'client') return;
      log(`chat: ${cfg.provider} unreachable: ${e.cause?.code || e.message}`);
      if (cfg.baseURL)
        throw new HttpError(502, N_('No se puede conectar con {provider} en {address}. ¿Está en marcha y hay conexión?'), { provider: cfg.label, address: cfg.baseURL });
      throw new HttpError(502, N_('No se puede conectar con {provider}. ¿Está en marcha y hay conexión?'), { provider: cfg.label });
    }
    if (response.status !== 200) {
      const raw = await readBounded(response);
      clearTimeout(timer);
      res.off('close', clientGone);
      // Only a JSON error's message is quoted: a web page or other body never reaches the user.
      const message = oneLine(scrub(errorText(parseJson(raw)))).replace(/\.+$/, '');
      // What the provider said is quoted as it came.
      const params = { provider: cfg.label, status: String(response.status), model: cfg.model, detail: message };
      log(`chat: ${cfg.provider} answered ${response.status}`);
      if (response.status === 401 || response.status === 403)
        throw new HttpError(502, message ? N_('{provider} rechazó la clave ({status}): {detail}. Revísala en Ajustes → Chat.')
          : N_('{provider} rechazó la clave ({status}). Revísala en Ajustes → Chat.'), params);
      if (response.status === 404 && cfg.baseURL !== undefined)
        throw new HttpError(502, message ? N_('{provider} no tiene el modelo «{model}» (404): {detail}.') : N_('{provider} no tiene el modelo «{model}» (404).'), params);
      throw new HttpError(502, message ? N_('{provider} respondió {status}: {detail}.') : N_('{provider} respondió {status}.'), params);
    }

    res.writeHead(200, {
      'Content-Type': 'application/x-ndjson; charset=utf-8',
      'Cache-Control': 'no-store',
      'X-Content-Type-Options': 'nosniff',
    });
    const write = (o) => res.write(JSON.stringify(o) + '\n');
    const lang = languageOf(req);
    const about = { provider: cfg.label };
    write({ provider: cfg.provider, label: cfg.label, model: cfg.model });
    let size = 0;
    try {
      for await (const piece of deltas(up.format, response.body)) {
        arm();
        size += piece.length;
        if (size > LIMITS.replyChars) {
          write({ error: say(lang, N_('La respuesta es demasiado larga; se ha cortado.')) });
          controller.abort();
          return;
        }
        write({ delta: piece });
      }
      write({ done: true });
    } catch (e) {
      if (reason === 'client') return;
      if (reason === 'timeout') write({ error: say(lang, N_('{provider} dejó de responder a mitad de la respuesta.'), about) });
      else if (e instanceof ProviderError) write({ error: say(lang, N_('{provider} dio un error: {detail}.'), { ...about, detail: oneLine(scrub(e.message)) }) });
      else write({ error: say(lang, N_('Se cortó la respuesta de {provider}.'), about) });
    } finally {
      clearTimeout(timer);
      res.off('close', clientGone);
      if (!res.writableEnded) res.end();
    }
  }

  return { info, handle };
}
